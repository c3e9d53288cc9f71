/*
 * Drives the settings panel from both ends: stored numbers must reach the panel and the engine
 * when a scene loads, and changes on the panel must reach the store and the engine. Switches are
 * saved and applied at the end of the frame, lists at once, and the quality buttons change the
 * engine without storing anything. The store and the render settings belong to the engine and
 * outlast a scene, so tests prepare them before Load, and a second Load shows what comes back. The
 * last test checks the frame rate display's text and its place on the canvas.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/SoundSource.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradingEffect.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "scenes/SettingsUi.h"
#include "settings/FPS.h"
#include "settings/SetQualitySettings.h"
#include "settings/Settings.h"
#include "settings/SettingsLoader.h"
#include "support/Require.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// A main camera, the scene's ambient loop and loader, and the settings panel as the game builds
// them (without any first-start step).
void BuildSettingsScene(Scene& s) {
    GameObject* camera = s.CreateObject("MainCamera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();
    AddSceneAmbience(s, Ambience::Garage);
    BuildSettingsPanel(s);
}

// Nothing is loaded in SetUp: each test calls Load itself, after writing whatever the scene should
// find at its start. The helpers look their objects up on each call, so they stay right after a
// second Load, while references kept from before it do not.
class SettingsTest : public ::testing::Test {
  public:
    void Load() { fx.Load(BuildSettingsScene); }
    Settings& settings() {
        return test::Require(fx.scene().FindObjectOfType<Settings>(true), "no Settings");
    }
    GameObject& camera() { return test::Require(fx.scene().Find("MainCamera"), "no camera"); }
    // The effect is expected on the camera whether grading is on or off; only its enabled flag
    // tells the two apart.
    bool Graded() { return camera().GetComponent<ColorGradingEffect>()->enabled(); }
    bool Ambient() {
        return fx.scene().FindObjectOfType<SettingsLoader>(true)->AmbiantSound->isPlaying();
    }
    ProgressStore& store() { return fx.engine.store; }
    RenderSettings& render() { return fx.engine.render; }

    test::SceneFixture fx;
};

TEST_F(SettingsTest, AFreshStoreStartsEverythingOffWithoutMultisamplingOrVerticalSync) {
    // The engine's own start: 4 samples, every vertical blank, a reduced texture limit.
    render().masterTextureLimit = 2;
    // Makes sure that the engine starts with values other than 0, so the zeros expected below
    // prove that loading changed them.
    ASSERT_EQ(render().antiAliasing, 4);
    ASSERT_EQ(render().vSyncCount, 1);
    Load();
    Settings& s = settings();
    for (Toggle* t : {s.AmbientSound, s.Shaft, s.colorGrading, s.ShowFPS, s.bloom, s.vSync})
        EXPECT_FALSE(t->isOn()) << t->gameObject().name;
    for (Dropdown* d : {s.qualityDrop, s.antiAliasing, s.textureSampler})
        EXPECT_EQ(d->value(), 0) << d->gameObject().name;
    EXPECT_EQ(render().antiAliasing, 0);
    EXPECT_EQ(render().masterTextureLimit, 0);
    EXPECT_EQ(render().vSyncCount, 0);
    EXPECT_EQ(render().qualityLevel, 0);
    EXPECT_FALSE(render().bloom);
    EXPECT_FALSE(render().lightShafts);
    EXPECT_FALSE(Graded());
    EXPECT_EQ(camera().GetComponent<FPS>(), nullptr);
    EXPECT_FALSE(Ambient());
}

TEST_F(SettingsTest, StoredChoicesComeBackOnThePanelAndInTheEngine) {
    // A switch that is on is stored as 3 and one that is off as 0.
    for (const char* key : {"AmbientSound", "Shaft", "colorGrading", "ShowFPS", "Bloom", "vSync"})
        store().WriteInt(key, 3);
    store().WriteInt("Quality", 2);
    store().WriteInt("AntiAliasing", 3);
    store().WriteInt("TextureSampler", 2);
    Load();
    Settings& s = settings();
    for (Toggle* t : {s.AmbientSound, s.Shaft, s.colorGrading, s.ShowFPS, s.bloom, s.vSync})
        EXPECT_TRUE(t->isOn()) << t->gameObject().name;
    EXPECT_EQ(s.qualityDrop->value(), 2);
    EXPECT_EQ(s.antiAliasing->value(), 3);
    EXPECT_EQ(s.textureSampler->value(), 2);
    EXPECT_EQ(render().qualityLevel, 2);
    // The list stores an entry's index, not a sample count: entries 0, 1, 2 and 3 stand for 0, 2,
    // 4 and 8 samples.
    EXPECT_EQ(render().antiAliasing, 8);
    EXPECT_EQ(render().masterTextureLimit, 2);
    EXPECT_EQ(render().vSyncCount, 1);
    EXPECT_TRUE(render().bloom);
    EXPECT_TRUE(render().lightShafts);
    EXPECT_TRUE(Graded());
    EXPECT_NE(camera().GetComponent<FPS>(), nullptr);
    EXPECT_TRUE(Ambient());
    // The switches' save routines ran for the start's changes: the same values, one display.
    fx.Frames(2);
    EXPECT_EQ(store().ReadInt("vSync"), 3);
    // A second display would mean that both the loader and the switch's save routine had added
    // one.
    EXPECT_EQ(fx.scene().FindObjectsOfType<FPS>().size(), 1u);
}

// Stored numbers outside their lists: the engine keeps what it had, or the nearest entry.
struct OddValue {
    // The member pointer lets one loop set and read a different engine setting in each row.
    // `before` is put there ahead of the load and `after` is expected once it is done.
    const char* name;
    const char* key;
    int stored;
    int RenderSettings::*setting;
    int before, after;
};

TEST_F(SettingsTest, StoredNumbersOutsideTheirListsLeaveTheEngineOrKeepToTheList) {
    // Where the engine must keep its value, before equals after. Where the number is pulled to the
    // nearest entry they differ, so the change shows: texture 40 turns 0 into 3, the last entry,
    // and -3 turns 2 into 0.
    const OddValue cases[] = {
        {"anti-aliasing 5 leaves the samples", "AntiAliasing", 5, &RenderSettings::antiAliasing, 2,
         2},
        {"anti-aliasing -1 leaves the samples", "AntiAliasing", -1, &RenderSettings::antiAliasing,
         8, 8},
        {"vSync 1 leaves vertical sync", "vSync", 1, &RenderSettings::vSyncCount, 2, 2},
        {"vSync 7 leaves vertical sync", "vSync", 7, &RenderSettings::vSyncCount, 1, 1},
        {"texture 40 is the smallest entry", "TextureSampler", 40,
         &RenderSettings::masterTextureLimit, 0, 3},
        {"texture -3 is full size", "TextureSampler", -3, &RenderSettings::masterTextureLimit, 2,
         0},
        {"quality 9 is the lowest level", "Quality", 9, &RenderSettings::qualityLevel, 0, 2},
    };
    for (const OddValue& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each row keeps one odd number from affecting the next.
        test::SceneFixture fresh;
        fresh.engine.store.WriteInt(c.key, c.stored);
        fresh.engine.render.*c.setting = c.before;
        fresh.Load(BuildSettingsScene);
        EXPECT_EQ(fresh.engine.render.*c.setting, c.after);
    }
}

// Each switch: what its save routine writes and what it switches.
struct SwitchCase {
    // The toggle is a member pointer, looked up on the loaded panel, and `applied` reads the
    // effect in the engine or the scene. It is a plain function pointer, so the lambdas capture
    // nothing and get the fixture as an argument.
    const char* key;
    Toggle* Settings::*toggle;
    bool (*applied)(SettingsTest&);
};

TEST_F(SettingsTest, EachSwitchIsSavedAtTheEndOfItsFrameAndApplied) {
    Load();
    // The last row is reversed in the engine: turning fixed quality on turns adaptive quality off.
    const SwitchCase cases[] = {
        {"AmbientSound", &Settings::AmbientSound, [](SettingsTest& t) { return t.Ambient(); }},
        {"Shaft", &Settings::Shaft, [](SettingsTest& t) { return t.render().lightShafts; }},
        {"colorGrading", &Settings::colorGrading, [](SettingsTest& t) { return t.Graded(); }},
        {"ShowFPS", &Settings::ShowFPS,
         [](SettingsTest& t) { return t.camera().GetComponent<FPS>() != nullptr; }},
        {"Bloom", &Settings::bloom, [](SettingsTest& t) { return t.render().bloom; }},
        {"vSync", &Settings::vSync, [](SettingsTest& t) { return t.render().vSyncCount == 1; }},
        {"FixedQuality", &Settings::fixedQuality,
         [](SettingsTest& t) { return !t.render().adaptiveQuality; }},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.key);
        Toggle* toggle = settings().*c.toggle;
        toggle->SetIsOn(true);
        // No frame has run since the switch was set, so neither the store nor the effect may have
        // changed yet.
        EXPECT_EQ(store().ReadInt(c.key), 0) << "written before the end of the frame";
        EXPECT_FALSE(c.applied(*this));
        fx.Frames(1);
        EXPECT_EQ(store().ReadInt(c.key), 3);
        EXPECT_TRUE(c.applied(*this));
        // Turning it off again tests the way back.
        toggle->SetIsOn(false);
        fx.Frames(1);
        EXPECT_EQ(store().ReadInt(c.key), 0);
        EXPECT_FALSE(c.applied(*this));
    }
    // The colour-grading switch is stored under its lower-case key only.
    EXPECT_EQ(store().ReadInt("ColorGrading"), 0);
}

TEST_F(SettingsTest, TheFrameRateDisplayIsAddedAndRemovedWithItsSwitch) {
    Load();
    settings().ShowFPS->SetIsOn(true);
    fx.Frames(2);
    ASSERT_NE(camera().GetComponent<FPS>(), nullptr);
    EXPECT_EQ(fx.scene().FindObjectsOfType<FPS>().size(), 1u);
    settings().ShowFPS->SetIsOn(false);
    fx.Frames(2);
    EXPECT_EQ(camera().GetComponent<FPS>(), nullptr);
    // Counts inactive objects as well, so a display that was only hidden would fail here.
    EXPECT_TRUE(fx.scene().FindObjectsOfType<FPS>(true).empty());
    EXPECT_TRUE(fx.engine.gui.Labels().empty());
}

TEST_F(SettingsTest, ListsStoreTheirEntryAndApplyIt) {
    Load();
    settings().antiAliasing->SetValue(1);
    // No frame is run between the change and these checks: unlike the switches, a list stores and
    // applies its entry within SetValue.
    EXPECT_EQ(store().ReadInt("AntiAliasing"), 1);
    EXPECT_EQ(render().antiAliasing, 2);
    settings().textureSampler->SetValue(3);
    EXPECT_EQ(store().ReadInt("TextureSampler"), 3);
    EXPECT_EQ(render().masterTextureLimit, 3);
    // The quality list switches the level only: its multisampling stays the chosen one.
    settings().qualityDrop->SetValue(2);
    EXPECT_EQ(store().ReadInt("Quality"), 2);
    EXPECT_EQ(render().qualityLevel, 2);
    // The low quality button would set 0 samples along with level 2; the list leaves the 2 samples
    // chosen above.
    EXPECT_EQ(render().antiAliasing, 2);
}

TEST_F(SettingsTest, EdgeSmoothingIsTheLastAntiAliasingEntryAndKeepsTheSampleCount) {
    // Entry 2 gives 4 samples. Entry 4, chosen below, is edge smoothing and not a count, so the 4
    // samples checked after it are those left from this entry.
    store().WriteInt("AntiAliasing", 2);
    Load();
    ASSERT_EQ(render().antiAliasing, 4);
    settings().antiAliasing->SetValue(4);
    EXPECT_EQ(store().ReadInt("AntiAliasing"), 4);
    EXPECT_TRUE(render().edgeSmoothing);
    EXPECT_EQ(render().antiAliasing, 4);
    // Puts a wrong entry on the list without applying it, so that ShowApplied has to bring back 4
    // from the engine's state.
    settings().antiAliasing->SetValueWithoutNotify(0);
    settings().ShowApplied();
    EXPECT_EQ(settings().antiAliasing->value(), 4);
    // A multisampling entry, or a quality button's expensive switch, ends the smoothing.
    settings().antiAliasing->SetValue(1);
    EXPECT_FALSE(render().edgeSmoothing);
    EXPECT_EQ(render().antiAliasing, 2);
    settings().antiAliasing->SetValue(4);
    // The button ends the smoothing in the engine only. The store still holds entry 4, which is
    // why the Load below turns the smoothing on again.
    test::Require(fx.scene().FindObjectOfType<SetQualitySettings>(), "buttons").SetHighQuality();
    EXPECT_FALSE(render().edgeSmoothing);
    // Stored, it comes back with the next panel.
    Load();
    EXPECT_TRUE(render().edgeSmoothing);
    EXPECT_EQ(settings().antiAliasing->value(), 4);
}

TEST_F(SettingsTest, QualityButtonsSwitchTheLevelWithItsMultisamplingAndStoreNothing) {
    Load();
    auto& buttons = test::Require(fx.scene().FindObjectOfType<SetQualitySettings>(), "buttons");
    // Level 0 is the highest quality and 2 the lowest. A fresh store starts at level 0, so the low
    // button comes first: each press then changes the level, from 0 to 2, to 0 and to 1.
    const struct {
        void (SetQualitySettings::*press)();
        int level, samples;
    } cases[] = {{&SetQualitySettings::SetLowQuality, 2, 0},
                 {&SetQualitySettings::SetHighQuality, 0, 4},
                 {&SetQualitySettings::SetMediumQuality, 1, 2}};
    for (const auto& c : cases) {
        (buttons.*c.press)();
        EXPECT_EQ(render().qualityLevel, c.level);
        EXPECT_EQ(render().antiAliasing, c.samples);
        EXPECT_EQ(store().ReadInt("Quality"), 0);
        EXPECT_EQ(store().ReadInt("AntiAliasing"), 0);
        // The panel shows what runs, without storing it.
        settings().ShowApplied();
        // The list now shows the running level while the store still reads 0, so showing a value
        // must not set off the list's own saving.
        EXPECT_EQ(settings().qualityDrop->value(), c.level);
        EXPECT_EQ(store().ReadInt("Quality"), 0);
    }
}

TEST(FPSTest, SettlesAt60FramesASecondInItsOwnPlaceOfTheCanvas) {
    test::SceneFixture fx;
    // Much larger than the canvas, so a label placed in screen pixels would not pass for one
    // placed on the canvas.
    fx.engine.screenSize = {3840, 2160};
    FPS* fps = nullptr;
    fx.Load([&](Scene& s) { fps = s.CreateObject("MainCamera")->AddComponent<FPS>(); });
    // 300 frames are five simulated seconds, time for the shown value to settle; 1/60 s is 16.67
    // ms, shown as 16.7.
    fx.Frames(300);
    EXPECT_EQ(fps->Text(), "16.7 ms (60 fps)");
    // Labels left by the frames are dropped first, so the single one counted below comes from this
    // direct call.
    fx.engine.gui.Clear();
    fps->OnGUI();
    ASSERT_EQ(fx.engine.gui.Labels().size(), 1u);
    const GuiLabel& label = fx.engine.gui.Labels()[0];
    // On the canvas, so it scales and letterboxes with the widgets; in the gap between the
    // centre (to x 900) and the scene buttons (from x 1060), below the top row (to y 90):
    // clear of the money panel, the objective and the buttons of every scene.
    EXPECT_FALSE(label.pixels);
    EXPECT_GE(label.x, 900.f);
    EXPECT_LE(label.x + label.w, 1060.f);
    EXPECT_GE(label.y, 90.f);
    EXPECT_LE(label.y + label.h, 420.f);
    EXPECT_EQ(label.fontSize, FPS::kFontSize);
    EXPECT_EQ(label.text, "16.7 ms (60 fps)");
    EXPECT_EQ(label.colour, glm::vec4(1.f));
    // While adaptive quality holds the picture lower, the display says what it dropped, one
    // part a line on the screen.
    const struct {
        int antiAliasing, cut;
        bool adaptive;
        const char* text;
        const char* label;
    } cases[] = {
        {0, 3, true, "16.7 ms (60 fps) lowered: no shadows", "16.7 ms (60 fps)\nlowered:\nno shadows"},
        {4, 1, true, "16.7 ms (60 fps) lowered: no anti-aliasing",
         "16.7 ms (60 fps)\nlowered:\nno anti-aliasing"},
        {4, 6, true, "16.7 ms (60 fps) lowered: no anti-aliasing, no shadows, scene at 50 %",
         "16.7 ms (60 fps)\nlowered:\nno anti-aliasing\nno shadows\nscene at 50 %"},
        {4, 1, false, "16.7 ms (60 fps)", "16.7 ms (60 fps)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        fx.engine.render.antiAliasing = c.antiAliasing;
        fx.engine.render.adaptiveCut = c.cut;
        fx.engine.render.adaptiveQuality = c.adaptive;
        EXPECT_EQ(fps->Text(), c.text);
        // The label carries the same parts as the text, with line breaks in place of the spaces
        // and commas between them.
        EXPECT_EQ(fps->LabelText(), c.label);
    }
}

}  // namespace
}  // namespace bd
