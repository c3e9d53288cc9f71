/*
 * Carries a level choice from the button press to the scene load. Accept keeps the chosen index in
 * tempID and opens the dialog; StartChosen later writes tempID to the store and loads the scene,
 * so without an Accept before it the index is whatever the field held. Derived lists decide which
 * presses go to Accept and which to ExplainLocked.
 */
#include "flow/levels/LevelListBase.h"

#include "flow/kit/PauseMenu.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/NoticeWindow.h"
#include "platform/ui/Text.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

// The three star arrays may differ in length, so each is checked against its own size, and a level
// without a sign is passed over.
void ShowIfPresent(const std::vector<GameObject*>& signs, int index, bool on) {
    if (index < 0 || index >= static_cast<int>(signs.size())) return;
    if (GameObject* o = signs[static_cast<std::size_t>(index)]) o->SetActive(on);
}

}  // namespace

// The index is 64-bit so that a caller's loop can run up to any stored 32-bit count without
// overflowing its counter.
void LevelListBase::HideLock(std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(Locks.size())) return;
    if (GameObject* lock = Locks[static_cast<std::size_t>(index)]) lock->SetActive(false);
}

void LevelListBase::ShowStars(int level) {
    std::int32_t stars = store().ReadInt(keys::NumberLast(starKey, level));
    if (stars < 0 || stars > keys::kMaxStars) return;
    // Each sign is set on or off, not just switched on: with 2 stars stored, the first two signs
    // show and the third is hidden.
    ShowIfPresent(star1Level, level, stars >= 1);
    ShowIfPresent(star2Level, level, stars >= 2);
    ShowIfPresent(star3Level, level, stars >= 3);
}

void LevelListBase::Accept(std::int32_t id) {
    tempID = id;
    if (selectDialog) selectDialog->SetActive(true);
}

PauseMenu* LevelListBase::ContainingPauseMenu() const {
    // Starts at the list's own object and climbs parent by parent, so the nearest menu wins.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* menu = o->GetComponent<PauseMenu>()) return menu;
    return nullptr;
}

void LevelListBase::StartChosen(std::string_view key, const std::string& sceneFromGarage) {
    if (loading) loading->SetActive(true);
    if (!inGarage) {
        if (PauseMenu* menu = ContainingPauseMenu()) menu->Resume();
    }
    // Stored before the load, because the level loaders read their index from the store on waking.
    store().WriteInt(key, tempID);
    engine().LoadScene(inGarage ? sceneFromGarage : scene().name());
}

void LevelListBase::ExplainLocked(std::int32_t id) {
    if (!lockedNotice || id < 0 || id >= LevelCount()) return;
    lockedNotice->Show(LockedReason(id));
}

std::string LevelListBase::LockedReason(std::int32_t id) const {
    // Indexes count from 0 but the text counts from 1: id 4 gives "Level 5 opens once you pass
    // level 4." Id 0 has no previous level to name.
    return id == 0 ? std::string("This level is locked.")
                   : "Level " + std::to_string(id + 1) + " opens once you pass level " +
                         std::to_string(id) + ".";
}

void LevelListBase::Describe(Describer& d) {
    d.Field("Locks", Locks);
    d.Field("temp", temp);
    d.Field("currentMenu", currentMenu);
    d.Field("nextMenu", nextMenu);
    d.Field("star1Level", star1Level);
    d.Field("star2Level", star2Level);
    d.Field("star3Level", star3Level);
    d.Field("bestTime", bestTime);
    d.Field("selectDialog", selectDialog);
    d.Field("lockedNotice", lockedNotice);
    d.Field("loading", loading);
    d.Field("inGarage", inGarage);
    d.Field("levelName", levelName);
    d.Field("tempID", tempID);
    d.Field("progressKey", progressKey);
    d.Field("starKey", starKey);
}

}  // namespace bd
