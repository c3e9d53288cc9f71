/*
 * Opens the pause menu in every registered scene that has one and checks the widgets shown around
 * it. Each scene is loaded, run for a few frames and paused, and its shown widgets are then walked
 * in drawing order. Widgets outside the menu must not take input wherever they are drawn, while
 * overlap matters only for those drawn after the menu's panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/kit/PauseMenu.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/WidgetHit.h"
#include "platform/ui/Widget.h"
#include "scenes/GameScenes.h"
#include "support/LayoutChecks.h"

namespace bd {
namespace {

using test::Inside;
using test::Overlap;

// Once a level's pause menu shows, nothing shown outside it may draw later over its panel, or
// it would hide the menu's buttons, and nothing outside it takes the player's input.
TEST(PauseMenuOnTop, NothingShownLiesOverTheOpenPauseMenu) {
    Engine engine;
    engine.services().links.launch = false;
    RegisterGameScenes(engine);
    int scenesWithMenu = 0;
    for (int index = 0; index < engine.SceneCount(); ++index) {
        const std::string scene = engine.SceneNameAt(index);
        ASSERT_TRUE(engine.LoadScene(scene));
        for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60.0);
        // The menu may still be hidden at this point, so the search includes inactive objects.
        PauseMenu* menu = engine.activeScene()->FindObjectOfType<PauseMenu>(true);
        if (!menu) continue;
        ++scenesWithMenu;
        menu->Pause();
        engine.Frame(1.0 / 60.0);
        const GameObject* panel = &menu->gameObject();
        auto* panelWidget = panel->GetComponent<Widget>();
        ASSERT_NE(panelWidget, nullptr) << scene;
        const CanvasBox box = Resolve(panelWidget->rect);
        bool afterPanel = false;
        for (Widget* w : ui::ShownWidgets(*engine.activeScene())) {
            // Set before the skip below, which may pass over the panel itself. Widgets earlier in
            // the list are drawn beneath the panel and may overlap it.
            if (w == panelWidget) afterPanel = true;
            if (Inside(&w->gameObject(), panel)) continue;
            EXPECT_FALSE(ui::TakesInput(w->gameObject()))
                << scene << ": " << w->gameObject().name << " takes input beside the pause menu";
            if (afterPanel) {
                EXPECT_FALSE(Overlap(Resolve(w->rect), box))
                    << scene << ": " << w->gameObject().name << " lies over the open pause menu";
            }
        }
    }
    // Without this count the test would pass even if no menu were found.
    EXPECT_GE(scenesWithMenu, 3) << "the level scenes carry the pause menu";
}

}  // namespace
}  // namespace bd
