/*
 * Builds the driving screen's objective read-out and the result windows out of UI primitives, at
 * fixed offsets from a screen anchor. Both builders return structs of pointers to the widgets they
 * made, and the caller fills in values and shows the window later. The window's buttons act
 * through one ResultControls component, which receives the level target before its buttons are
 * wired to it.
 */
#include "scenes/results/ResultUi.h"

#include "content/StarPicture.h"
#include "platform/carkit/ResultControls.h"
#include "platform/ui/UiBuild.h"

namespace bd {
namespace {

constexpr glm::vec4 kHudColor{0.05f, 0.07f, 0.11f, 0.72f};
constexpr glm::vec4 kPanelColor{0.07f, 0.10f, 0.17f, 0.96f};
constexpr glm::vec4 kStarColor{1.f, 0.82f, 0.1f, 1.f};
constexpr glm::vec4 kCaptionColor{0.70f, 0.76f, 0.86f, 1.f};

// The HUD's cells are 160 wide across the zone x 400-880, y 0-60. The caption hangs under its
// value, so a value hidden until its objective runs (a course's clock) takes its caption along.
Text* HudCell(Scene& s, GameObject* hud, float x, const std::string& name,
              const std::string& caption, const std::string& value) {
    // Cells are 156 wide at a spacing of 160, which leaves a gap of 4 between neighbours.
    Text* cell = ui::MakeText(s, name, value, ui::At(Anchor::Top, x, 40, 156, 32), hud, 30);
    ui::MakeText(s, name + "Caption", caption, ui::At(Anchor::Top, x, 15, 156, 20),
                 &cell->gameObject(), 16)
        ->color = kCaptionColor;
    return cell;
}

}  // namespace

ObjectiveHud BuildObjectiveHud(Scene& s, bool hits, const std::string& clockName,
                               const std::string& clockCaption, bool hold) {
    GameObject* hud =
        &ui::MakePanel(s, "ObjectiveHud", ui::At(Anchor::Top, 0, 30, 480, 56), kHudColor)
             ->gameObject();
    ObjectiveHud h;
    // Each cell has a fixed slot at -160, 0 or 160, so leaving one out makes a gap and does not
    // shift the others. Its pointer then stays null, which users of the struct must allow for.
    if (hits) h.hits = HudCell(s, hud, -160, "HitCountText", "Hits", "0");
    if (!clockName.empty()) h.clock = HudCell(s, hud, 0, clockName, clockCaption, "00:00");
    if (hold) h.hold = HudCell(s, hud, 160, "HoldCountdownText", "Hold in bay", "3");
    return h;
}

ResultPanel BuildResultPanel(Scene& s, const std::string& name, const std::string& title, int lines,
                             bool withStars, const ResultTarget& target) {
    ResultPanel r;
    r.panel =
        &ui::MakePanel(s, name, ui::At(Anchor::Center, 0, 0, 440, 420), kPanelColor)->gameObject();
    ui::MakeText(s, name + "Title", title, ui::At(Anchor::Center, 0, -170, 400, 44), r.panel, 36);
    if (withStars) {
        auto picture = StarPicture();
        // The offsets come out as -70, 0 and 70, while the names count from 1.
        for (int k = 0; k < 3; ++k) {
            Image* star = ui::MakeImage(s, name + "Star" + std::to_string(k + 1),
                                        ui::At(Anchor::Center, -70.f + 70.f * k, -120, 56, 56),
                                        kStarColor, r.panel);
            star->texture = picture;
            r.stars.push_back(&star->gameObject());
        }
    }
    // Three lines land at y -70, -38 and -6. A fourth would be at 26, on top of the loading text
    // at 28.
    for (int i = 0; i < lines; ++i)
        r.lines.push_back(ui::MakeText(s, name + "Line" + std::to_string(i + 1), "",
                                       ui::At(Anchor::Center, 0, -70.f + 32.f * i, 400, 30),
                                       r.panel, 25));
    Text* loading =
        ui::MakeText(s, name + "Loading", "", ui::At(Anchor::Center, 0, 28, 400, 30), r.panel, 25);

    // The buttons get a parent of their own, so the row can be switched apart from the texts above
    // it.
    r.buttons = s.CreateObject(name + "Buttons", r.panel);
    auto* controls = r.buttons->AddComponent<ResultControls>();
    controls->levelKey = target.levelKey;
    controls->progressKey = target.progressKey;
    controls->levelCount = target.levelCount;
    controls->exitScene = target.exitScene;
    controls->loadingText = loading;
    // The next level on a row of its own, so the row below stays whole when there is none.
    struct Control {
        const char* role;
        const char* label;
        UiRect rect;
        void (ResultControls::*press)();
    };
    // Retry spans x -145 to -5 and Garage 5 to 145, so together they are as wide as the 290 of
    // Next.
    for (Control c : {Control{"Next", "Next level", ui::At(Anchor::Center, 0, 78, 290, 56),
                              &ResultControls::Continue},
                      Control{"Retry", "Retry", ui::At(Anchor::Center, -75, 152, 140, 56),
                              &ResultControls::Retry},
                      Control{"Garage", "Garage", ui::At(Anchor::Center, 75, 152, 140, 56),
                              &ResultControls::Exit}}) {
        Button* b = ui::MakeButton(s, name + c.role, c.label, c.rect, r.buttons);
        // The method pointer is copied into the listener because the loop variable is gone by the
        // time a button is pressed.
        b->AddListener([controls, press = c.press] { (controls->*press)(); });
        // Only the Next button is handed to the controls, recognised by its handler and not by its
        // label.
        if (c.press == &ResultControls::Continue) controls->continueButton = &b->gameObject();
    }
    r.controls = controls;
    r.panel->SetActive(false);
    return r;
}

}  // namespace bd
