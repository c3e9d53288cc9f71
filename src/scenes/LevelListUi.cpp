/*
 * Builds the level lists, the pause menu and the loading overlay as trees of widgets wired to
 * their components. One template makes the panel, the level buttons and two hidden dialogs for all
 * three list types; each public builder then adds what differs, the store keys and the action of
 * the play button. A press on a level button passes its zero-based index to the list, and the play
 * button in the select dialog calls the list's start method. The per-level vectors are filled in
 * level order, so entry i of each belongs to level i.
 */
#include "scenes/LevelListUi.h"

#include "content/StarPicture.h"
#include "flow/kit/PauseMenu.h"
#include "flow/levels/LevelSelect.h"
#include "flow/levels/ParkourEasyLevelSelect.h"
#include "flow/levels/StuntLevelSelect.h"
#include "platform/Engine.h"
#include "platform/ui/NoticeWindow.h"
#include "platform/ui/UiBuild.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

constexpr int kColumns = 5;
constexpr glm::vec4 kListColor{0.08f, 0.10f, 0.16f, 0.92f};
constexpr glm::vec4 kLockColor{0.f, 0.f, 0.f, 0.65f};
constexpr glm::vec4 kStarColor{1.f, 0.82f, 0.1f, 1.f};
constexpr glm::vec4 kDialogColor{0.12f, 0.16f, 0.26f, 1.f};

// List has to offer the members used below: SelectLevel, inGarage, Locks, the three star vectors,
// bestTime, selectDialog and lockedNotice. A type lacking one fails to compile here.
template <typename List>
List* BuildList(Scene& s, GameObject* parent, const std::string& prefix, int levels, bool inGarage,
                bool showTimes) {
    Panel* panel = ui::MakePanel(s, prefix + "List", ui::At(Anchor::Center, 0, 10, 900, 440),
                                 kListColor, parent);
    GameObject* root = &panel->gameObject();
    auto* list = root->AddComponent<List>();
    list->inGarage = inGarage;

    const auto starPicture = StarPicture();
    for (int i = 0; i < levels; ++i) {
        std::string n = std::to_string(i);
        // The column is the remainder and the row the integer quotient, so i = 7 lands in column
        // 2, row 1, at (0, -50). Four rows fit: a fifth would be centred at y = 250, past the
        // panel's lower edge at 230.
        float x = -340.f + 170.f * static_cast<float>(i % kColumns);
        float y = -150.f + 100.f * static_cast<float>(i / kColumns);
        Button* button = ui::MakeButton(s, prefix + "Level" + n, std::to_string(i + 1),
                                        ui::At(Anchor::Center, x, y, 150, 84), root);
        GameObject* b = &button->gameObject();
        // The index is captured by value because the loop changes i long before a press.
        button->AddListener([list, i] { list->SelectLevel(i); });
        // Locks start shown, unlike the stars below; opening a level means hiding its entry here.
        list->Locks.push_back(&ui::MakeImage(s, prefix + "Lock" + n,
                                             ui::At(Anchor::Center, x, y, 150, 84), kLockColor, b)
                                   ->gameObject());
        // Signs sit at x - 30, x and x + 30. They repeat the button's own x and y because
        // positions are measured from the canvas anchor, not from the parent. Each k feeds its own
        // vector, so star2Level[i] is the middle star of level i.
        for (int k = 0; k < 3; ++k) {
            Image* sign = ui::MakeImage(s, prefix + "Star" + n + "_" + std::to_string(k + 1),
                                        ui::At(Anchor::Center, x - 30.f + 30.f * k, y + 28, 24, 24),
                                        kStarColor, b);
            sign->texture = starPicture;
            GameObject* star = &sign->gameObject();
            star->SetActive(false);
            (k == 0   ? list->star1Level
             : k == 1 ? list->star2Level
                      : list->star3Level)
                .push_back(star);
        }
        // The text is made even when no times are shown, only blank, so bestTime keeps one entry
        // per level.
        list->bestTime.push_back(ui::MakeText(s, prefix + "Time" + n, showTimes ? "00:00" : "",
                                              ui::At(Anchor::Center, x, y - 26, 140, 24), b, 18));
    }

    // A child of the list's panel, so hiding the list hides an open dialog with it.
    Panel* dialog = ui::MakeDialog(s, prefix + "SelectDialog",
                                   ui::At(Anchor::Center, 0, 0, 460, 220), kDialogColor, root);
    GameObject* d = &dialog->gameObject();
    ui::MakeText(s, prefix + "SelectTitle", "Start this level?",
                 ui::At(Anchor::Center, 0, -50, 400, 40), d);
    Button* cancel =
        ui::MakeButton(s, prefix + "Cancel", "Cancel", ui::At(Anchor::Center, -110, 50, 180, 60), d);
    // Cancel only hides the dialog; the list is not told, so the next press on a level has to
    // choose again.
    cancel->AddListener([d] { d->SetActive(false); });
    cancel->shortcut = "escape";
    d->SetActive(false);
    list->selectDialog = d;

    // What a press on a locked level says.
    Panel* notice = ui::MakeDialog(s, prefix + "LockedNotice",
                                   ui::At(Anchor::Center, 0, 0, 520, 220), kDialogColor, root);
    GameObject* n = &notice->gameObject();
    // The list is given this component rather than the bare object, since the message starts empty
    // and has to be filled in before the notice makes sense.
    auto* explain = n->AddComponent<NoticeWindow>();
    explain->message = ui::MakeText(s, prefix + "LockedNoticeText", "",
                                    ui::At(Anchor::Center, 0, -40, 480, 60), n, 24);
    Button* ok =
        ui::MakeButton(s, prefix + "LockedNoticeOk", "OK", ui::At(Anchor::Center, 0, 50, 180, 60), n);
    ok->AddListener([n] { n->SetActive(false); });
    ok->shortcut = "escape";
    n->SetActive(false);
    list->lockedNotice = explain;
    return list;
}

// Kept apart from BuildList because the start method differs between lists. It mirrors the Cancel
// button, at 110 against -110, so a change to one position or size belongs in both.
Button* PlayButton(Scene& s, const std::string& prefix, GameObject* dialog) {
    return ui::MakeButton(s, prefix + "Play", "Play", ui::At(Anchor::Center, 110, 50, 180, 60),
                          dialog);
}

}  // namespace

LevelSelect* BuildParkingList(Scene& scene, GameObject* parent, const std::string& prefix,
                              int levels, bool inGarage, ParkingStart start) {
    auto* list = BuildList<LevelSelect>(scene, parent, prefix, levels, inGarage, false);
    // The first parking level is always open; the list's start unlocks the ones after it.
    if (!list->Locks.empty()) list->Locks.front()->SetActive(false);
    // selectDialog is set by BuildList, so the play button can only be added after that call.
    Button* play = PlayButton(scene, prefix, list->selectDialog);
    if (start == ParkingStart::CityParking) {
        // The city's parking levels keep their own progress and stars.
        list->progressKey = keys::kCityLevelNum;
        list->starKey = keys::kCityStar;
        play->AddListener([list] { list->SelectLevelCityParking(); });
    } else {
        // No keys are set on this path: the list keeps the ones its component starts with.
        play->AddListener([list] { list->SelectLevelNow(); });
    }
    return list;
}

ParkourEasyLevelSelect* BuildParkourList(Scene& scene, GameObject* parent,
                                         const std::string& prefix, int levels, bool inGarage) {
    auto* list = BuildList<ParkourEasyLevelSelect>(scene, parent, prefix, levels, inGarage, true);
    // Parkour courses open with the parking levels but keep their own stars and best times.
    list->starKey = keys::kParkourStar;
    list->minutesKey = keys::kParkourMinutes;
    list->secondsKey = keys::kParkourSeconds;
    PlayButton(scene, prefix, list->selectDialog)->AddListener([list] { list->SelectLevelNow(); });
    return list;
}

StuntLevelSelect* BuildStuntList(Scene& scene, GameObject* parent, const std::string& prefix,
                                 int levels, bool inGarage) {
    auto* list = BuildList<StuntLevelSelect>(scene, parent, prefix, levels, inGarage, false);
    // Stunt levels get no keys and no opened first lock here; both stay as the component and
    // BuildList leave them.
    PlayButton(scene, prefix, list->selectDialog)->AddListener([list] { list->SelectLevelNow(); });
    return list;
}

PauseMenu* BuildPauseMenu(Scene& scene, glm::vec2 size) {
    Panel* panel = ui::MakeDialog(scene, "PausePanel", ui::At(Anchor::Center, 0, 0, size.x, size.y),
                                  {0.04f, 0.05f, 0.08f, 1.f});
    GameObject* p = &panel->gameObject();
    // The component lives on the panel that gets hidden, so whatever opens the menu must hold this
    // pointer and sit outside the panel.
    auto* menu = p->AddComponent<PauseMenu>();
    // The title along the top edge, the two buttons along the bottom edge.
    const float titleY = -size.y / 2 + 45, buttonsY = size.y / 2 - 55;
    ui::MakeText(scene, "PauseTitle", "Paused", ui::At(Anchor::Center, 0, titleY, 400, 44), p, 34);
    Button* resume = ui::MakeButton(scene, "ResumeButton", "Resume",
                                    ui::At(Anchor::Center, -120, buttonsY, 200, 60), p);
    resume->AddListener([menu] { menu->Resume(); });
    // Escape pauses and resumes: while the panel shows, the pause button lies under it.
    resume->shortcut = "escape";
    ui::MakeButton(scene, "HomeButton", "Garage", ui::At(Anchor::Center, 120, buttonsY, 200, 60), p)
        ->AddListener([menu] { menu->Home(); });
    p->SetActive(false);
    // Made without the panel as parent: as its child it would be hidden along with it, and nothing
    // could open the menu.
    Button* pause =
        ui::MakeButton(scene, "PauseButton", "II", ui::At(Anchor::TopRight, -50, 50, 70, 70));
    pause->AddListener([menu] { menu->Pause(); });
    pause->shortcut = "escape";
    return menu;
}

GameObject* BuildLoadingOverlay(Scene& scene) {
    // It covers the whole 1280 by 720 canvas, and is a dialog rather than a plain panel so that
    // the buttons beneath take no presses during loading.
    Panel* panel = ui::MakeDialog(scene, "LoadingOverlay", ui::At(Anchor::Center, 0, 0, 1280, 720),
                                  {0.f, 0.f, 0.f, 0.85f});
    GameObject* o = &panel->gameObject();
    ui::MakeText(scene, "LoadingText", "Loading...", ui::At(Anchor::Center, 0, 0, 400, 60), o, 36);
    o->SetActive(false);
    return o;
}

}  // namespace bd
