/*
 * Checks menu windows as their scene builders assemble them, mostly by pressing the built buttons
 * by name and reading visibility, labels and the store. Each test builds its UI inside the scene
 * load and keeps the returned struct, whose pointers refer to objects of that scene. This covers
 * the wiring between a button and its component, which a direct call to the component would miss.
 */
#include <gtest/gtest.h>

#include "flow/startup/MenuHub.h"
#include "flow/startup/NickName.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/Statistics.h"
#include "scenes/MenuUi.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// A failed ASSERT ends only this helper, so the checks that follow in the calling test still run.
void Press(Scene& s, const std::string& name) {
    GameObject* o = s.Find(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->GetComponent<Button>()->Press()) << name << " is hidden";
}

// The result of Find is used unchecked, so the name must belong to an object in the scene.
bool Shown(Scene& s, const std::string& name) { return s.Find(name)->activeInHierarchy(); }

TEST(MenuUi, TheNicknameWindowStoresTheNameAndShowsItInTheGarageLabel) {
    test::SceneFixture fx;
    NicknameWindowUi ui;
    Scene& s = fx.Load([&](Scene& sc) { ui = BuildNicknameWindow(sc, {}); });
    EXPECT_TRUE(Shown(s, "NicknameWindow"));
    EXPECT_FALSE(Shown(s, "CloseNicknameWindowButton")) << "shown once the player has typed";
    ui.input->SetText("Ace");
    ui.input->EndEdit();
    EXPECT_TRUE(Shown(s, "CloseNicknameWindowButton"));
    Press(s, "NicknameOkButton");
    EXPECT_EQ(fx.engine.store.ReadText("Nickname"), "Ace");
    EXPECT_EQ(fx.engine.store.ReadInt("NicknameWindow"), 1);
    EXPECT_EQ(s.Find("NickGarage")->GetComponent<Text>()->text, "Ace");
    EXPECT_FALSE(Shown(s, "NicknameWindow"));
}

TEST(MenuUi, TheNicknameCloseButtonStoresNoName) {
    test::SceneFixture fx;
    NicknameWindowUi ui;
    Scene& s = fx.Load([&](Scene& sc) { ui = BuildNicknameWindow(sc, {}); });
    ui.input->SetText("Half typed");
    ui.input->EndEdit();
    Press(s, "CloseNicknameWindowButton");
    EXPECT_FALSE(Shown(s, "NicknameWindow"));
    // The default comes back only if the key was not written, which tells a missing name from a
    // stored empty one.
    EXPECT_EQ(fx.engine.store.ReadText("Nickname", "none"), "none");
}

TEST(MenuUi, TheStatisticsPanelFillsAtSceneStartWhileHidden) {
    test::SceneFixture fx;
    // Written before the load, because the labels are filled as the scene starts.
    fx.engine.store.WriteInt("TotalCollisions", 17);
    fx.engine.store.WriteInt("LevelXP", 900);
    StatisticsUi ui;
    Scene& s = fx.Load([&](Scene& sc) { ui = BuildStatisticsPanel(sc, 500); });
    EXPECT_FALSE(ui.panel->activeInHierarchy());
    EXPECT_EQ(ui.statistics->TotalCollisions->text, "17");
    // This label takes the 500 handed to the builder, not the 900 stored as LevelXP, while the
    // collisions above come from the store.
    EXPECT_EQ(ui.statistics->levelXpTXT->text, "500");
    // Press fails on a hidden button, so the panel has to be shown first.
    ui.panel->SetActive(true);
    Press(s, "CloseStatisticsButton");
    EXPECT_FALSE(ui.panel->activeInHierarchy());
}

TEST(MenuUi, TheMenuHubPanelsStepFromWeatherToGameModeThroughTheirButtons) {
    test::SceneFixture fx;
    MenuHubUi ui;
    Scene& s = fx.Load([&](Scene& sc) { ui = BuildMenuHub(sc); });
    for (auto* p : {ui.panels.WeatherSelect, ui.panels.TimeofDaySelect, ui.panels.ParkingSelect,
                    ui.panels.GameModeSelect, ui.panels.Settings})
        ASSERT_FALSE(p->activeInHierarchy());
    // Shows the weather panel, without which the next button could not be pressed.
    ui.hub->Drive();
    Press(s, "WeatherRainyButton");
    EXPECT_FALSE(ui.panels.WeatherSelect->activeSelf());
    EXPECT_TRUE(ui.panels.TimeofDaySelect->activeSelf());
    Press(s, "TimeDayNightButton");
    EXPECT_FALSE(ui.panels.TimeofDaySelect->activeSelf());
    EXPECT_TRUE(ui.panels.GameModeSelect->activeSelf());
    Press(s, "CloseGameModeSelectButton");
    EXPECT_FALSE(ui.panels.GameModeSelect->activeSelf());
}

TEST(MenuUi, TheMenuHubUsesPanelsTheSceneAlreadyHas) {
    test::SceneFixture fx;
    MenuHubUi ui;
    GameObject* settings = nullptr;
    fx.Load([&](Scene& sc) {
        settings = sc.CreateObject("Settings");
        MenuHubPanels given;
        given.Settings = settings;
        ui = BuildMenuHub(sc, given);
    });
    EXPECT_EQ(ui.hub->Settings, settings);
    // A panel handed to the builder takes the place of a built one, so no second settings object
    // may appear.
    EXPECT_EQ(fx.scene().Find("SettingsPanel"), nullptr);
    ui.hub->CloseSettings();
    EXPECT_FALSE(settings->activeSelf());
}

}  // namespace
}  // namespace bd
