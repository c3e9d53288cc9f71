/*
 * Sends pointer presses, typed text and edit keys to the widgets of one scene and checks which
 * widget reacts. The fixture holds an engine and the input object under test; a test calls Start
 * with a function that builds its widgets, then feeds input at canvas positions. The result of a
 * pointer call tells whether the widgets took it, while listeners record what was actually pressed
 * or changed in locals of the test body. The two are checked apart because a press may be taken
 * without any button acting. The canvas mapping test at the end needs no engine and works on plain
 * numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/desktop/ui/CanvasMap.h"
#include "platform/desktop/ui/WidgetInput.h"
#include "platform/ui/UiBuild.h"
#include "support/Require.h"

namespace bd {
namespace {

// One started scene; widgets are made by the test in `build`.
class WidgetInputTest : public ::testing::Test {
  protected:
    // Loads the scene by index 0, the only one registered, and runs one frame so that the widgets
    // are in place before any input. The ASSERT only returns from this method, so a test would
    // carry on after it; scene() checks again for that reason.
    void Start(std::function<void(Scene&)> build) {
        engine.RegisterScene("Widgets", std::move(build));
        engine.LoadScene(0);
        engine.Frame(1.0 / 60.0);
        ASSERT_NE(engine.activeScene(), nullptr);
    }
    Scene& scene() { return test::Require(engine.activeScene(), "no scene is active"); }
    // Presses and releases at the same point, and returns only what the press reported. Tests that
    // need a drag or the result of the release call the input object directly.
    bool Click(glm::vec2 p) {
        bool taken = input.PointerDown(scene(), p);
        input.PointerUp(scene(), p);
        return taken;
    }

    Engine engine;
    ui::WidgetInput input;
};

// Canvas centre boxes: 540..740 x 330..390.
const UiRect kMiddle = ui::At(Anchor::Center, 0, 0, 200, 60);
// kInside is the exact centre of kMiddle; kOutside lies 440 to the left of its left edge, over
// none of the boxes centred on the canvas.
const glm::vec2 kInside{640, 360}, kOutside{100, 100};

TEST_F(WidgetInputTest, TheTopmostShownButtonTakesTheClickAndHiddenOnesNone) {
    std::vector<std::string> pressed;
    Start([&](Scene& s) {
        for (const char* name : {"Under", "Over", "Hidden"}) {
            Button* b = ui::MakeButton(s, name, name, kMiddle);
            // The name is captured by value because the loop variable is gone by the time the
            // listener runs; the string literal it points to lives on.
            b->AddListener([&pressed, name] { pressed.push_back(name); });
        }
        // All three buttons share one box and Hidden was made last, so it would win the click if
        // inactive widgets counted. With it switched off, Over is the topmost one left.
        s.Find("Hidden")->SetActive(false);
    });
    EXPECT_TRUE(Click(kInside));
    EXPECT_FALSE(Click(kOutside));
    EXPECT_EQ(pressed, std::vector<std::string>{"Over"});
}

TEST_F(WidgetInputTest, AnOpenDialogTakesEveryClickAndOnlyItsOwnButtonsAct) {
    std::vector<std::string> pressed;
    Start([&](Scene& s) {
        // The dialog covers 490..790 x 460..660, so kInside at y 360 falls outside it, on the Bar
        // button.
        GameObject* dialog =
            &ui::MakeDialog(s, "Dialog", ui::At(Anchor::Center, 0, 200, 300, 200), {0, 0, 0, 1})
                 ->gameObject();
        ui::MakeButton(s, "OnDialog", "OK", ui::At(Anchor::Center, 0, 200, 100, 50), dialog)
            ->AddListener([&pressed] { pressed.push_back("OnDialog"); });
        // Made after the dialog and outside it, so in scene order it would lie on top.
        ui::MakeButton(s, "Bar", "Bar", kMiddle)->AddListener([&pressed] {
            pressed.push_back("Bar");
        });
    });
    EXPECT_TRUE(Click(kOutside)) << "a press beside the dialog reaches nothing under it";
    EXPECT_TRUE(Click(kInside));
    // The centre of the OK button: 360 + 200 = 560. It is the only one of the three clicks that
    // reaches a listener.
    EXPECT_TRUE(Click({640, 560}));
    EXPECT_EQ(pressed, std::vector<std::string>{"OnDialog"});
    // Hiding the dialog lifts the block at once: the same click on Bar that was swallowed above
    // now acts.
    scene().Find("Dialog")->SetActive(false);
    EXPECT_TRUE(Click(kInside));
    EXPECT_EQ(pressed, (std::vector<std::string>{"OnDialog", "Bar"}));
}

TEST_F(WidgetInputTest, AButtonActsOnlyWhenReleasedOverItself) {
    int clicks = 0;
    Start([&](Scene& s) { ui::MakeButton(s, "B", "B", kMiddle)->AddListener([&] { ++clicks; }); });
    EXPECT_TRUE(input.PointerDown(scene(), kInside));
    // The button holds the pointer from the press on, so the move and the release are taken even
    // at a point where a fresh press would not be. Only the click is dropped, and the hold ends
    // with the release.
    EXPECT_TRUE(input.PointerMove(scene(), kOutside));
    EXPECT_TRUE(input.PointerUp(scene(), kOutside));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(input.Holding());
}

TEST_F(WidgetInputTest, AToggleFlipsOnceAClick) {
    std::vector<bool> changes;
    Start([&](Scene& s) {
        ui::MakeToggle(s, "T", "Sound", kMiddle)->onValueChanged.AddListener([&](bool on) {
            changes.push_back(on);
        });
    });
    Click(kInside);
    Click(kInside);
    // The toggle starts off, so the first click reports true and the second false. Two entries
    // also show that press and release together flip it once, not twice.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(WidgetInputTest, ADropdownOpensOnAClickAndAPressOnARowChoosesIt) {
    std::vector<int> changes;
    Dropdown* d = nullptr;
    Start([&](Scene& s) {
        d = ui::MakeDropdown(s, "Quality", {"High", "Medium", "Low"}, kMiddle);
        d->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
    });
    Click(kInside);
    ASSERT_EQ(input.OpenDropdown(scene()), d);
    // Rows of 60 below the box: "Low" is the third, 390 + 120 .. 390 + 180.
    EXPECT_TRUE(Click({640, 390 + 150}));
    // The press at y 540 falls in the third row, 510..570, which is index 2. Choosing a row sets
    // the value and closes the list in one step.
    EXPECT_EQ(input.OpenDropdown(scene()), nullptr);
    EXPECT_EQ(d->value(), 2);
    // A press beside an open list only closes it, and the widgets keep that press.
    Click(kInside);
    EXPECT_TRUE(Click(kOutside));
    EXPECT_EQ(input.OpenDropdown(scene()), nullptr);
    // Still the single entry from the chosen row: neither opening the list again nor closing it
    // from outside reports a change.
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(WidgetInputTest, ATextEntryTakesTheKeyboardUntilEnter) {
    InputField* field = nullptr;
    std::vector<std::string> ended;
    Start([&](Scene& s) {
        field = ui::MakeInputField(s, "Nick", "Nickname", kMiddle);
        field->characterLimit = 5;
        field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    });
    EXPECT_FALSE(input.HasKeyboard(scene()));
    Click(kInside);
    ASSERT_TRUE(input.HasKeyboard(scene()));
    input.Type(scene(), "ab");
    input.Type(scene(), "\xC3\xA9");  // one two-byte letter
    // One Backspace must remove both bytes of the letter; taking only the last would leave half a
    // character behind "ab".
    input.Key(scene(), ui::EditKey::Backspace);
    EXPECT_EQ(field->text(), "ab");
    // Text over the limit is cut, not refused as a whole: "ab" plus "cdefg" would be seven
    // letters, and the first five stay.
    input.Type(scene(), "cdefg");
    EXPECT_EQ(field->text(), "abcde");
    input.Key(scene(), ui::EditKey::Enter);
    EXPECT_FALSE(input.HasKeyboard(scene()));
    EXPECT_EQ(ended, std::vector<std::string>{"abcde"});
}

TEST_F(WidgetInputTest, APressElsewhereEndsTheEditAndSoDoesHidingTheEntry) {
    InputField* field = nullptr;
    int ends = 0;
    Start([&](Scene& s) {
        field = ui::MakeInputField(s, "Nick", "Nickname", kMiddle);
        field->onEndEdit.AddListener([&](const std::string&) { ++ends; });
    });
    Click(kInside);
    // The press ends the edit yet reports false, since no widget lies at that point. Ending an
    // edit does not count as taking the press.
    EXPECT_FALSE(Click(kOutside));
    EXPECT_EQ(ends, 1);
    Click(kInside);
    // The entry is hidden while it has the keyboard. From then on it must not count as being
    // edited, and typed text must not reach it.
    field->gameObject().SetActive(false);
    EXPECT_FALSE(input.HasKeyboard(scene()));
    input.Type(scene(), "x");
    EXPECT_EQ(field->text(), "");
}

TEST_F(WidgetInputTest, OnlyAPanelWithAVisibleBackgroundShieldsWhatLiesUnder) {
    Start([&](Scene& s) {
        // Covers the whole canvas with alpha 0, so a press anywhere passes through it. Card has no
        // button either; its visible background alone is enough to take the press.
        ui::MakePanel(s, "Clear", ui::At(Anchor::Center, 0, 0, 1280, 720), {0, 0, 0, 0});
        ui::MakePanel(s, "Card", ui::At(Anchor::TopLeft, 100, 100, 100, 100), {0, 0, 0, 0.8f});
    });
    EXPECT_FALSE(Click(kInside));
    EXPECT_TRUE(Click({100, 100}));
}

// A window size in pixels with the scale and offset expected for it. The scale is the smaller of
// width / 1280 and height / 720, and the offset is half of what is left over. For 800x600 that is
// min(0.625, 0.833) = 0.625; the canvas is then 450 high, leaving (600 - 450) / 2 = 75 above it.
struct FitCase {
    glm::ivec2 drawable;
    float scale;
    glm::vec2 offset;
};

// A button added to an earlier panel later on (a feature's button on the home screen) stays
// with that panel: a panel made after it covers it and takes the click.
TEST_F(WidgetInputTest, AWidgetAddedToAnEarlierPanelLiesUnderTheLaterPanels) {
    std::vector<std::string> pressed;
    Start([&](Scene& s) {
        // The home panel is fully transparent, so it takes no press itself and the results below
        // come from Later and the button alone.
        GameObject* home = &ui::MakePanel(s, "Home", kMiddle, {0, 0, 0, 0})->gameObject();
        ui::MakePanel(s, "Later", kMiddle, {0.1f, 0.1f, 0.1f, 1.f});
        ui::MakeButton(s, "HomeButton", "Home", kMiddle, home)->AddListener([&] {
            pressed.push_back("home");
        });
    });
    EXPECT_TRUE(Click(kInside));
    // The press was taken by the opaque Later panel, so the button under it stayed silent although
    // it was made last.
    EXPECT_TRUE(pressed.empty());
    scene().Find("Later")->SetActive(false);
    EXPECT_TRUE(Click(kInside));
    EXPECT_EQ(pressed, std::vector<std::string>{"home"});
}

TEST(CanvasMapTest, TheCanvasKeepsItsShapeCentredInAnyWindow) {
    for (const FitCase& c :
         {FitCase{{1280, 720}, 1.f, {0, 0}}, FitCase{{1920, 1080}, 1.5f, {0, 0}},
          FitCase{{800, 600}, 0.625f, {0, 75}}, FitCase{{2560, 720}, 1.f, {640, 0}}}) {
        ui::CanvasMap m = ui::CanvasMap::Fit(c.drawable);
        EXPECT_FLOAT_EQ(m.scale, c.scale);
        EXPECT_EQ(m.offset, c.offset);
        // Takes the far corner of the canvas to pixels and back; the comparison is exact, with no
        // tolerance for rounding.
        glm::vec2 corner = m.ToPixels({1280, 720});
        EXPECT_EQ(m.ToCanvas(corner), glm::vec2(1280, 720));
    }
}

}  // namespace
}  // namespace bd
