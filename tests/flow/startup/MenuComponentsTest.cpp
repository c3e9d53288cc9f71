/*
 * Exercises three menu components on small scenes, with plain objects in place of their panels.
 * The MainMenu tests follow a scene change from the request to the end of the frame, a request for
 * an unknown scene, and quitting. MenuHub is checked mostly through a table of panel states before
 * and after an operation called by name, NewController through a similar table of member pointers.
 * HubScene and the Shown arrays share one panel order, since both are read by index.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "flow/startup/MainMenu.h"
#include "flow/startup/MenuHub.h"
#include "flow/startup/NewController.h"
#include "platform/Services.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

TEST(MainMenu, LoadLevelShowsTheOverlayAndReplacesTheSceneAtTheEndOfTheFrame) {
    test::SceneFixture fx;
    // The marker is created only by this scene, so finding it later proves that the scene was
    // built and not just named.
    fx.engine.RegisterScene("Levels", [](Scene& s) { s.CreateObject("LevelsMarker"); });
    MainMenu* menu = nullptr;
    fx.Load([&](Scene& s) {
        menu = s.CreateObject("Menu")->AddComponent<MainMenu>();
        menu->Loading = s.CreateObject("Loading");
        menu->Loading->SetActive(false);
    });
    menu->LoadLevel("Levels");
    EXPECT_TRUE(menu->Loading->activeSelf());
    // LoadLevel only asks for the switch: the current scene stays in place until a frame has run.
    EXPECT_EQ(fx.scene().name(), "Test");
    fx.Frames(1);
    // The menu pointer belongs to the scene that was just replaced, so it isn't used after this
    // frame.
    EXPECT_EQ(fx.scene().name(), "Levels");
    EXPECT_NE(fx.scene().Find("LevelsMarker"), nullptr);
}

TEST(MainMenu, AnUnknownSceneLeavesTheMenuUsable) {
    test::SceneFixture fx;
    MainMenu* menu = nullptr;
    fx.Load([&](Scene& s) {
        menu = s.CreateObject("Menu")->AddComponent<MainMenu>();
        menu->Loading = s.CreateObject("Loading");
        menu->Loading->SetActive(false);
    });
    menu->LoadLevel("Nowhere");
    fx.Frames(2);
    EXPECT_EQ(fx.scene().name(), "Test");
    // With no scene coming to replace this one, an overlay left up would cover the menu for good.
    EXPECT_FALSE(menu->Loading->activeSelf());
    EXPECT_TRUE(
        fx.engine.log.Contains("Scene 'Nowhere' couldn't be loaded: it is not in the build"));
}

TEST(MainMenu, ExitQuits) {
    test::SceneFixture fx;
    MainMenu* menu = nullptr;
    fx.Load([&](Scene& s) { menu = s.CreateObject("Menu")->AddComponent<MainMenu>(); });
    // Checked first, so that the request seen afterwards can only come from Exit.
    EXPECT_FALSE(fx.engine.quitRequested());
    menu->Exit();
    EXPECT_TRUE(fx.engine.quitRequested());
}

// Panel order: WeatherSelect, TimeofDaySelect, ParkingSelect, GameModeSelect, Settings.
using Shown = std::array<bool, 5>;

struct HubScene {
    test::SceneFixture fx;
    MenuHub* hub = nullptr;
    std::array<GameObject*, 5> panels{};

    explicit HubScene(Shown start) {
        // With launching off, the tests read the requested addresses back from Opened().
        fx.engine.services().links.launch = false;
        fx.Load([&](Scene& s) {
            hub = s.CreateObject("MenuHub")->AddComponent<MenuHub>();
            const char* names[] = {"Weather", "TimeOfDay", "Parking", "GameMode", "Settings"};
            for (std::size_t i = 0; i < panels.size(); ++i) {
                panels[i] = s.CreateObject(names[i]);
                // The states are set while the scene is being built, so the hub starts with them
                // in place.
                panels[i]->SetActive(start[i]);
            }
            // Each index must mean the same panel here, in names and in Shown. Swapping two of
            // these assignments would make the table judge the wrong panel.
            hub->WeatherSelect = panels[0];
            hub->TimeofDaySelect = panels[1];
            hub->ParkingSelect = panels[2];
            hub->GameModeSelect = panels[3];
            hub->Settings = panels[4];
        });
    }
    Shown Now() const {
        Shown out{};
        for (std::size_t i = 0; i < panels.size(); ++i) out[i] = panels[i]->activeSelf();
        return out;
    }
    // Finds the operation through Describe, so the tests also cover the names under which the hub
    // offers its operations. The ASSERT leaves on an unknown name before the null pointer could be
    // used.
    void Call(const std::string& op) {
        Describer d;
        hub->Describe(d);
        ASSERT_NE(d.FindOperation(op), nullptr) << op;
        d.FindOperation(op)->call(Value());
    }
};

TEST(MenuHub, EachButtonShowsAndHidesItsPanels) {
    struct Case {
        const char* op;
        Shown start, after;
    };
    // Starting from none, an opening row shows exactly which panels are turned on; starting from
    // all, a closing row shows exactly which are turned off. The Weather and TimeDay rows start
    // with one panel open and cover both halves of a step: Weather hides panel 0 and shows panel
    // 1.
    constexpr Shown none{}, all{true, true, true, true, true};
    const Case cases[] = {
        {"OpenSettings", none, {false, false, false, false, true}},
        {"CloseSettings", all, {true, true, true, true, false}},
        {"Parking", none, {false, false, true, false, false}},
        {"Drive", none, {true, false, false, false, false}},
        {"Weather", {true, false, false, false, false}, {false, true, false, false, false}},
        {"TimeDay", {false, true, false, false, false}, {false, false, false, true, false}},
        {"CloseWeather", all, {false, true, true, true, true}},
        {"CloseTimeDay", all, {true, false, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        HubScene h(c.start);
        h.Call(c.op);
        EXPECT_EQ(h.Now(), c.after);
    }
}

TEST(MenuHub, DriveWeatherTimeDayStepThroughToTheGameModeChoice) {
    HubScene h(Shown{});
    // State carries over between the calls: Drive shows panel 0, Weather moves on to panel 1 and
    // TimeDay to panel 3.
    for (const char* op : {"Drive", "Weather", "TimeDay"}) h.Call(op);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(h.Now(), (Shown{false, false, false, true, false}));
}

TEST(MenuHub, CrossLinksOpenTheConfiguredStorePages) {
    HubScene h(Shown{});
    GameConfig& config = h.fx.engine.services().config;
    // The ids are set after the scene has loaded, so the hub has to read them when the operation
    // is called, not at its start.
    config.crossOneId = "com.pub.one";
    config.crossTwoId = "com.pub.two";
    h.Call("CrossOne");
    h.Call("CrossTwo");
    EXPECT_EQ(h.fx.engine.services().links.Opened(),
              (std::vector<std::string>{"market://details?id=com.pub.one",
                                        "market://details?id=com.pub.two"}));
}

TEST(MenuHub, MissingPanelsAreSkipped) {
    test::SceneFixture fx;
    MenuHub* hub = nullptr;
    GameObject* mode = nullptr;
    fx.Load([&](Scene& s) {
        hub = s.CreateObject("MenuHub")->AddComponent<MenuHub>();
        mode = s.CreateObject("GameMode");
        mode->SetActive(false);
        hub->GameModeSelect = mode;  // the only panel wired
    });
    // Each operation runs with most panels unset. TimeDay shows the game mode panel, and the two
    // closing calls after it touch other panels, so it must still be open at the end.
    for (auto op :
         {&MenuHub::OpenSettings, &MenuHub::CloseSettings, &MenuHub::Parking, &MenuHub::Drive,
          &MenuHub::Weather, &MenuHub::TimeDay, &MenuHub::CloseWeather, &MenuHub::CloseTimeDay})
        (hub->*op)();
    EXPECT_TRUE(mode->activeSelf()) << "the panel that is there still opens";
}

TEST(NewController, OpensAndClosesTheModeChoiceAndOpensTheParkingList) {
    struct Case {
        void (NewController::*op)();
        bool mode, parking;
    };
    const Case cases[] = {
        {&NewController::OnModeSelect, true, false},
        {&NewController::OffModeSelect, false, false},
        {&NewController::OnParkingLevelsSelect, false, true},
    };
    for (const auto& c : cases) {
        test::SceneFixture fx;
        NewController* nc = nullptr;
        fx.Load([&](Scene& s) {
            nc = s.CreateObject("NewController")->AddComponent<NewController>();
            nc->ModeSelect = s.CreateObject("ModeSelect");
            nc->ParkingLevelSelect = s.CreateObject("ParkingLevelSelect");
            // For the two mode operations the panel starts opposite to the expected result: hidden
            // before OnModeSelect, shown before OffModeSelect. An operation that did nothing would
            // fail.
            nc->ModeSelect->SetActive(c.op == &NewController::OffModeSelect);
            nc->ParkingLevelSelect->SetActive(false);
        });
        (nc->*c.op)();
        EXPECT_EQ(nc->ModeSelect->activeSelf(), c.mode);
        EXPECT_EQ(nc->ParkingLevelSelect->activeSelf(), c.parking);
    }
}

}  // namespace
}  // namespace bd
