/*
 * Builds the panel where the player picks one of three game modes and fills the fields of the
 * ModeSelectController it carries. The parking card holds just a play button, while the stunt and
 * city cards put a ModePlayEntry under a lock image with two unlock buttons. Play and unlock
 * buttons are tied to behaviour by action strings that name an object, a component and a method,
 * so the object names chosen here are part of the wiring. The panel comes first because later
 * steps refer to it by name, and the stunt level window comes last because it is attached to an
 * entry that already exists.
 */
#include "scenes/ModeSelectUi.h"

#include <string>

#include "content/MenuLook.h"
#include "content/NotEnoughWindow.h"
#include "content/StuntLayouts.h"
#include "flow/levels/StuntLevelSelect.h"
#include "flow/modes/ModePlayEntry.h"
#include "flow/modes/ModeSelectController.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/ui/ScreenTable.h"
#include "platform/ui/UiBuild.h"
#include "scenes/LevelListUi.h"

namespace bd {
namespace {

constexpr glm::vec4 kCardColor{0.14f, 0.20f, 0.32f, 1.f};
// At 0.7 alpha the card and its play button still show dimly through the lock.
constexpr glm::vec4 kLockColor{0.f, 0.f, 0.f, 0.7f};
constexpr glm::vec4 kPanelColor{0.05f, 0.07f, 0.12f, 1.f};
// Between the garage's top bar and its bottom row of buttons.
constexpr UiRect kPanelRect = ui::At(Anchor::Center, 0, -3, 1120, 540);

// Children are placed in the same coordinates as the card, not relative to it, which is why `x` is
// repeated for the title instead of being 0.
GameObject* Card(Scene& s, const std::string& name, const std::string& title, float x,
                 GameObject* panel) {
    GameObject* card =
        &ui::MakeImage(s, name, ui::At(Anchor::Center, x, 10, 320, 400), kCardColor, panel)
             ->gameObject();
    ui::MakeText(s, name + "Title", title, ui::At(Anchor::Center, x, -150, 300, 50), card, 32);
    return card;
}

// A bought mode's card: the play entry under the lock sign with its two unlock buttons, which
// show the mode's prices and run the panel's unlocks.
GameObject* LockedCard(Scene& s, const std::string& mode, ModeSelectController::Mode which,
                       const std::string& sceneName, std::string playAction, float x,
                       GameObject* panel) {
    // One price row supplies both the entry's lock key and the two amounts on the buttons, so they
    // cannot drift apart.
    const ModePrice& price = ModeSelectController::PriceOf(which);
    GameObject* card = Card(s, "Mode" + mode + "Card", mode, x, panel);
    // The default actions in ModePlayActions and the lookup at the end of BuildModeSelectPanel
    // rely on this name, such as "ModeStuntsEntry".
    GameObject* entryObject = s.CreateObject("Mode" + mode + "Entry", card);
    auto* entry = entryObject->AddComponent<ModePlayEntry>();
    entry->lockKey = std::string(price.key);
    entry->sceneName = sceneName;
    Button* play = ui::MakeButton(s, "Mode" + mode + "Play", "Play",
                                  ui::At(Anchor::Center, x, 150, 220, 64), entryObject);
    RunOnPress(*play, std::move(playAction));
    entry->playButton = &play->gameObject();

    // The lock spans y -110 to 190, so it covers the play button (118 to 182) but leaves the
    // card's title (-175 to -125) readable.
    GameObject* lock = &ui::MakeImage(s, mode + "ModeLock", ui::At(Anchor::Center, x, 40, 320, 300),
                                      kLockColor, card)
                            ->gameObject();
    ui::MakeText(s, mode + "ModeLockText", "Locked", ui::At(Anchor::Center, x, -40, 280, 40), lock);
    // `mode` has to match the controller's method names: "Stunts" gives "UnlockStuntsMode", and
    // the buttons below append "Cups" or "Money" to reach UnlockStuntsModeCups or
    // UnlockStuntsModeMoney.
    const std::string unlock = "@ModeSelectPanel/ModeSelectController.Unlock" + mode + "Mode";
    RunOnPress(*ui::MakeButton(s, "Unlock" + mode + "Cups", FormatGrouped(price.cups) + " cups",
                               ui::At(Anchor::Center, x, 40, 240, 56), lock),
               unlock + "Cups");
    RunOnPress(*ui::MakeButton(s, "Unlock" + mode + "Money", FormatGrouped(price.money) + " $",
                               ui::At(Anchor::Center, x, 110, 240, 56), lock),
               unlock + "Money");
    // The lock is returned rather than the card, since that is the object the controller keeps.
    return lock;
}

// Not enough cups or money for a mode, in the look of every such window.
GameObject* ShortWindow(Scene& s, const char* name, const char* title, const char* message) {
    // The parent is given by name, so "ModeSelectPanel" must exist before this runs.
    ScreenRows rows;
    AddNotEnoughWindow(rows, {.name = name, .title = title, .message = message,
                              .parent = "ModeSelectPanel"});
    return BuildScreen(s, rows.Rows(), kMenuLook).Object(name);
}

}  // namespace

ModeSelectController* BuildModeSelectPanel(Scene& scene, MoneyCounter* money, T_Cups* cups,
                                           GameObject* parent, const ModePlayActions& play) {
    GameObject* panel =
        &ui::MakeDialog(scene, "ModeSelectPanel", kPanelRect, kPanelColor, parent)->gameObject();
    auto* c = panel->AddComponent<ModeSelectController>();
    c->MoneyCounter = money;
    c->T_Cups = cups;
    ui::MakeText(scene, "ModeSelectTitle", "Choose a mode",
                 ui::At(Anchor::Center, 0, -238, 500, 50), panel, 36);

    // Cards are 320 wide and 370 apart, which leaves gaps of 50; the outer edges at -530 and 530
    // stay 30 inside the 1120 wide panel.
    Card(scene, "ModeParkingCard", "Parking", -370, panel);
    RunOnPress(*ui::MakeButton(scene, "ModeParkingPlay", "Play",
                               ui::At(Anchor::Center, -370, 150, 220, 64), panel),
               play.parking);

    using Mode = ModeSelectController::Mode;
    c->StuntsModeLock =
        LockedCard(scene, "Stunts", Mode::Stunts, "Day_Car_Stunts", play.stunts, 0, panel);
    c->CityModeLock = LockedCard(scene, "City", Mode::City, "Day_Car", play.city, 370, panel);

    c->NoCups = ShortWindow(scene, "ModeNoCups", "NOT ENOUGH CUPS",
                            "Win cups in quests and rewards.");
    c->EarnWindow = ShortWindow(scene, "ModeEarnWindow", "NOT ENOUGH MONEY",
                                "Finish levels and collect cash in the city.");
    Button* close =
        ui::MakeButton(scene, "ModePanelClose", "X", ui::At(Anchor::Center, 520, -240, 60, 60), panel);
    close->AddListener([panel] { panel->SetActive(false); });
    close->shortcut = "escape";

    // The stunt mode's play opens its level list in a window over the panel.
    GameObject* stunts =
        &ui::MakeDialog(scene, "StuntsLevelWindow", kPanelRect, kPanelColor, panel)->gameObject();
    ui::MakeText(scene, "StuntsLevelTitle", "Stunt levels",
                 ui::At(Anchor::Center, -430, -238, 220, 44), stunts, 32);
    BuildStuntList(scene, stunts, "Stunts", kStuntLevelCount, true);
    Button* stuntsClose = ui::MakeButton(scene, "StuntsLevelClose", "X",
                                         ui::At(Anchor::Center, 520, -240, 60, 60), stunts);
    stuntsClose->AddListener([stunts] { stunts->SetActive(false); });
    stuntsClose->shortcut = "escape";
    stunts->SetActive(false);
    // LockedCard hands back only the lock, so the entry is fetched by the name it was given there;
    // renaming one means renaming the other.
    scene.Find("ModeStuntsEntry")->GetComponent<ModePlayEntry>()->levelList = stunts;
    return c;
}

}  // namespace bd
