/*
 * Checks which panels the garage's buttons open and close, how the full body colour panel is
 * reached, and when the menu camera turns itself off. The main test is driven by a table: it finds
 * the panels through the manager's described fields, puts them in a known mix of shown and hidden,
 * calls one operation and compares every panel with the expected state. The scene must be loaded
 * first, because the panel fields point at its objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "garage/GarageManager.h"
#include "garage/GarageTestSupport.h"
#include "garage/MenuCamera.h"
#include "garage/TuningController.h"

namespace bd {
namespace {

using test::GameRun;

// Each panel button of the garage shows and hides exactly the panels of its row.
TEST(GarageManager, EachButtonSwitchesItsPanelsOnly) {
    // One operation with the panels it must show and hide. A panel named in neither list must keep
    // the state it had before the call.
    struct Row {
        const char* op;
        std::vector<const char*> shows, hides;
    };
    const std::vector<Row> rows = {
        {"HomePanelOpen", {"HomePanel"}, {}},
        {"HomePanelClose", {}, {"HomePanel"}},
        {"CustomizationPanelOpen", {"CustomizationPanel"}, {"HomePanel"}},
        {"CustomizationPanelClose", {"HomePanel"}, {"CustomizationPanel"}},
        {"MainTuningPanelOpen", {"MainTuningPanel"}, {}},
        {"MainTuningPanelClose", {}, {"MainTuningPanel"}},
        {"TuningVynilPanelOpen", {"TuningVynilPanel"}, {"MainTuningPanel"}},
        {"TuningVynilPanelClose", {"MainTuningPanel"}, {"TuningVynilPanel"}},
        {"TuningPaintFullbodyOpen", {"TuningPaintFullbody"}, {"MainTuningPanel"}},
        {"TuningPaintFullbodyClose", {"MainTuningPanel"}, {"TuningPaintFullbody"}},
        {"RingsPanelOpen", {"RingsPanel"}, {"CustomizationPanel"}},
        {"RingsPanelClose", {"CustomizationPanel", "MainTuningPanel"}, {"RingsPanel"}},
        {"ModeSelectOpen", {"GameModeSelector"}, {}},
        {"ModeSelectClose", {}, {"GameModeSelector"}},
        {"ParkingSelectOpen", {"ParkingLevelSelect"}, {}},
        {"ParkingSelectClose", {}, {"ParkingLevelSelect", "GameModeSelector"}},
        {"CloseEarn", {}, {"EarnWindow"}},
    };
    const std::vector<std::string> panels = {
        "HomePanel",        "CustomizationPanel",  "MainTuningPanel",
        "TuningVynilPanel", "TuningPaintFullbody", "RingsPanel",
        "GameModeSelector", "ParkingLevelSelect",  "EarnWindow"};
    GameRun g;
    g.Load("Garage");
    auto& manager = g.Get<GarageManager>();
    // Panels by the manager's field names; the scene must have set every one of them.
    Describer fields;
    manager.Describe(fields);
    auto panel = [&](const std::string& field) {
        // The described value is a variant, so std::get throws if the field holds anything but an
        // object pointer. A null pointer is reported here and returned to the caller.
        GameObject* o = std::get<GameObject*>(fields.FindField(field)->get());
        EXPECT_NE(o, nullptr) << field;
        return o;
    };
    // Stops before the loops below would use a null panel; the failure has already been recorded
    // by panel().
    for (const std::string& p : panels)
        if (!panel(p)) return;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.op);
        // Start from the opposite of what the row does; the rest alternate.
        bool alternate = false;
        // The flag flips before it is passed on, so HomePanel starts on, CustomizationPanel off,
        // and so on. The row's own panels are then set to the opposite of their target, so an
        // operation that does nothing fails.
        for (const std::string& p : panels) panel(p)->SetActive(alternate = !alternate);
        for (const char* p : row.shows) panel(p)->SetActive(false);
        for (const char* p : row.hides) panel(p)->SetActive(true);
        std::vector<bool> before;
        for (const std::string& p : panels) before.push_back(panel(p)->activeSelf());

        test::CallOp(manager, row.op);
        for (std::size_t i = 0; i < panels.size(); ++i) {
            bool expect = before[i];
            for (const char* p : row.shows)
                if (panels[i] == p) expect = true;
            for (const char* p : row.hides)
                if (panels[i] == p) expect = false;
            // Compares each panel's own flag, so a hidden parent cannot disguise a wrong switch.
            EXPECT_EQ(panel(panels[i])->activeSelf(), expect) << panels[i];
        }
    }
}

// Two components share this path: GarageManager opens the paint screen, and TuningController opens
// the colour panel on it. Shown() also counts the parents, so the last check needs everything
// above the panel to be active too.
TEST(GarageManager, TheFullBodyColourPanelOpensFromTheTuningScreen) {
    GameRun g;
    g.Load("Garage");
    test::CallOp(g.Get<GarageManager>(), "MainTuningPanelOpen");
    test::CallOp(g.Get<GarageManager>(), "TuningPaintFullbodyOpen");
    EXPECT_FALSE(g.Shown("ColorFullbody"));
    test::CallOp(g.Get<TuningController>(), "ColorFullbodyOpen");
    EXPECT_TRUE(g.Shown("ColorFullbody"));
}

// The cases pin down the name match: NightGarage counts because the word may stand anywhere in the
// name, and garage does not because case matters.
TEST(MenuCamera, StandsDownOnlyInAGarageScene) {
    const struct {
        const char* scene;
        bool shown;
    } cases[] = {{"Garage", false}, {"NightGarage", false}, {"Levels", true}, {"garage", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        test::SceneFixture fx;
        GameObject* camera = nullptr;
        fx.Load(
            [&](Scene& s) {
                camera = s.CreateObject("MenuCamera");
                camera->AddComponent<MenuCamera>();
            },
            c.scene);
        EXPECT_EQ(camera->activeSelf(), c.shown);
    }
}

}  // namespace
}  // namespace bd
