/*
 * Gates a mode behind its stored lock status. Unlocked drives the button's visibility on waking
 * and on each update, and Play tests it again, since Play is bound as an operation of its own and
 * does not depend on the button being visible.
 */
#include "flow/modes/ModePlayEntry.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "progress/CarOwnership.h"
#include "progress/StoreKeys.h"

namespace bd {

void ModePlayEntry::Awake() { ShowPlayButton(); }

void ModePlayEntry::Update() { ShowPlayButton(); }

bool ModePlayEntry::Unlocked() const { return store().ReadInt(lockKey) == keys::kUnlocked; }

void ModePlayEntry::ShowPlayButton() {
    if (playButton) playButton->SetActive(Unlocked());
}

void ModePlayEntry::Play() {
    if (!Unlocked()) return;
    // The chosen car is read at the moment of the press, and not looked up at all when
    // needsOwnedCar is false.
    if (needsOwnedCar && !IsCarOwned(store(), store().ReadInt(keys::kCarID))) return;
    if (levelList)
        levelList->SetActive(true);
    else
        engine().LoadScene(sceneName);
}

void ModePlayEntry::Describe(Describer& d) {
    d.Field("lockKey", lockKey);
    d.Field("sceneName", sceneName);
    d.Field("playButton", playButton);
    d.Field("needsOwnedCar", needsOwnedCar);
    d.Field("levelList", levelList);
    d.Property("unlocked", [this] { return Value(Unlocked()); });
    d.Op("Play", [this] { Play(); });
}

}  // namespace bd
