/*
 * Builds a screen from a constexpr table of rows, then checks the objects made, their look and
 * what their buttons do. Each test starts from Built, which loads a scene with a Recorder on the
 * object Box and builds the table into it. A press goes from the button's action text to an
 * operation the Recorder declares in Describe, and the Recorder's list of calls shows what ran and
 * in which order. The last test gives action texts straight to the checker and the runner, without
 * a button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ButtonAction.h"
#include "platform/ui/ScreenTable.h"
#include "platform/ui/UiBuild.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// Records what the screen's buttons run.
class Recorder : public Component {
    BD_COMPONENT(Recorder)
  public:
    std::vector<std::string> calls;
    void Describe(Describer& d) override {
        // An action has to match the name and whether an argument is given: Ping takes none, Take
        // takes an int. The error cases further down rest on this difference.
        d.Op("Ping", [this] { calls.push_back("Ping"); });
        d.Op("Take", [this](int n) { calls.push_back("Take " + std::to_string(n)); });
    }
};

constexpr ScreenLook kLook{{0.1f, 0.1f, 0.1f, 1.f},
                           {0.2f, 0.2f, 0.2f, 1.f},
                           {0.9f, 0.8f, 0.1f, 1.f},
                           {0.1f, 0.4f, 0.8f, 1.f},
                           30,
                           22};
// Differs from the colours in kLook, so a row's own tint can't be mistaken for the look's.
constexpr glm::vec4 kRed{1.f, 0.f, 0.f, 1.f};

// clang-format off
constexpr ScreenItem kScreen[] = {
    UiPanel("Home", ui::At(Anchor::Center, 0, 0, 1280, 720), {0, 0, 0, 0}),
    UiBadge("Wallet", "MONEY", ui::At(Anchor::TopLeft, 140, 40, 240, 56)).In("Home"),
    UiText("Price", "12 $", ui::At(Anchor::Bottom, 0, -200, 300, 40)).In("Home").Font(34).Tint(kRed).Aligned(TextAlign::Left),
    UiButton("PingButton", "Ping", ui::At(Anchor::Center, 0, 0, 200, 60), "Recorder.Ping").In("Home").Key("p"),
    UiButton("TakeButton", "Take", ui::At(Anchor::Center, 0, 80, 200, 60), "@Box/Recorder.Take 7 ; Recorder.Ping").In("Home").Tint(kRed),
    UiWindow("Sorry", "SORRY", ui::At(Anchor::Center, 0, 0, 500, 300)),
    UiButton("SorryClose", "Close", ui::At(Anchor::Center, 0, 100, 200, 60), "hide Sorry").In("Sorry"),
    UiButton("OpenSorry", "Why", ui::At(Anchor::Center, 0, 160, 200, 60), "show Sorry").In("Home"),
    UiButton("Broken", "Broken", ui::At(Anchor::Center, 0, 240, 200, 60), "Recorder.Ping ; Nobody.Ping").In("Home"),
    UiPanel("Later", ui::At(Anchor::Center, 0, 0, 100, 100), {1, 1, 1, 1}).Hidden(),
};
// clang-format on

struct Built {
    test::SceneFixture fx;
    // Belongs to the scene loaded below and dies with it, so the last test reads its calls before
    // the frame that switches to Elsewhere.
    Recorder* recorder = nullptr;
    BuiltScreen screen;

    Built() {
        // Registered so that the action "load Elsewhere" names a scene that is in the build.
        fx.engine.RegisterScene("Elsewhere", [](Scene& s) { s.CreateObject("ElsewhereMark"); });
        fx.Load([this](Scene& s) {
            recorder = s.CreateObject("Box")->AddComponent<Recorder>();
            screen = BuildScreen(s, kScreen, kLook);
        });
    }
    // `class Button` names the type even where a function or enumerator called Button is in scope.
    bool Press(const char* name) { return screen.Get<class Button>(name)->Press(); }
};

TEST(ScreenTable, MakesEachRowUnderItsNamedParentWithItsLookAndOwnSettings) {
    Built b;
    GameObject* home = b.screen.Object("Home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(b.screen.Object("Price")->parent(), home);
    auto* price = b.screen.Get<Text>("Price");
    EXPECT_EQ(price->text, "12 $");
    // The look holds 30 and 22, so 34 can only come from the row's own Font.
    EXPECT_EQ(price->fontSize, 34);
    EXPECT_EQ(price->color, kRed);
    EXPECT_EQ(price->align, TextAlign::Left);
    auto* ping = b.screen.Get<class Button>("PingButton");
    EXPECT_EQ(ping->label, "Ping");
    // This row sets no tint and takes the look's button colour; TakeButton's tint wins over it.
    EXPECT_EQ(ping->color, kLook.button);
    EXPECT_EQ(ping->shortcut, "p");
    EXPECT_EQ(b.screen.Get<class Button>("TakeButton")->color, kRed);
    // A window starts hidden, with its title in the accent colour; so does a hidden row.
    EXPECT_FALSE(b.screen.Object("Sorry")->activeSelf());
    EXPECT_EQ(b.screen.Get<Widget>("Sorry")->color, kLook.window);
    // The window row makes a second object for its heading, named after the row with "Title"
    // added.
    EXPECT_EQ(b.fx.scene().Find("SorryTitle")->GetComponent<Text>()->text, "SORRY");
    EXPECT_EQ(b.fx.scene().Find("SorryTitle")->GetComponent<Text>()->color, kLook.accent);
    EXPECT_FALSE(b.screen.Object("Later")->activeSelf());
    // A badge offers its amount text to the wallet that writes it.
    ASSERT_NE(b.screen.Get<Text>("WalletAmount"), nullptr);
    EXPECT_EQ(b.screen.Object("WalletAmount")->parent(), b.screen.Object("Wallet"));
}

TEST(ScreenTable, ButtonsRunTheirActionsInOrder) {
    Built b;
    EXPECT_TRUE(b.Press("PingButton"));
    EXPECT_TRUE(b.Press("TakeButton"));
    // Two presses, three calls: TakeButton's text holds two actions, split at the semicolon and
    // run from left to right.
    EXPECT_EQ(b.recorder->calls, (std::vector<std::string>{"Ping", "Take 7", "Ping"}));
    EXPECT_TRUE(b.Press("OpenSorry"));
    EXPECT_TRUE(b.screen.Object("Sorry")->activeInHierarchy());
    // SorryClose is a child of the window, so the window has to be opened first.
    EXPECT_TRUE(b.Press("SorryClose"));
    EXPECT_FALSE(b.screen.Object("Sorry")->activeSelf());
}

TEST(ScreenTable, AnActionNamingWhatTheSceneLacksRunsNothingAndSaysSo) {
    Built b;
    // The press itself is taken, so it returns true; that the action couldn't run shows in the
    // log. Recorder.Ping alone would be valid, so the empty list shows the whole text is resolved
    // before its first part runs.
    EXPECT_TRUE(b.Press("Broken"));
    EXPECT_TRUE(b.recorder->calls.empty()) << "its first half must not run alone";
    EXPECT_TRUE(b.fx.engine.log.Contains("Button Broken: 0 components 'Nobody'"));
}

TEST(ScreenTable, ActionsAreCheckedAgainstTheScene) {
    Built b;
    Scene& s = b.fx.scene();
    // Action text and the error expected for it; an empty error means the action could run.
    const std::pair<const char*, const char*> cases[] = {
        {"Recorder.Ping", ""},
        {"Recorder.Take 3", ""},
        {"@Box/Recorder.Ping", ""},
        {"show Later ; hide Home", ""},
        {"load Elsewhere", ""},
        {"Recorder.Take", "Recorder has no operation 'Take' taking no argument"},
        {"Recorder.Ping 3", "Recorder has no operation 'Ping' taking an argument"},
        {"Recorder.Fly", "Recorder has no operation 'Fly' taking no argument"},
        {"@Nowhere/Recorder.Ping", "no object named 'Nowhere'"},
        {"@Box/Text.Ping", "object 'Box' has no component 'Text'"},
        {"show Nothing", "no object named 'Nothing'"},
        {"load", "load needs a scene name"},
        {"Ping", "'Ping' is no action"},
    };
    // Checking runs nothing: Ping and Take 3 pass here, yet the list read below holds just the one
    // Take 3 that is run afterwards.
    for (const auto& [action, error] : cases)
        EXPECT_EQ(CheckButtonAction(s, action), error) << action;
    EXPECT_EQ(RunButtonAction(s, "Recorder.Take 3"), "");
    EXPECT_EQ(b.recorder->calls, std::vector<std::string>{"Take 3"});
    // This only asks for the switch, which happens at the end of a frame; hence the Frames call
    // before the name is read.
    EXPECT_EQ(RunButtonAction(s, "load Elsewhere"), "");
    b.fx.Frames(1);
    EXPECT_EQ(b.fx.scene().name(), "Elsewhere");
}

}  // namespace
}  // namespace bd
