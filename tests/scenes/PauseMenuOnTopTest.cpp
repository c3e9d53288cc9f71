#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/kit/PauseMenu.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/ui/Widget.h"
#include "scenes/GameScenes.h"
#include "support/LayoutChecks.h"

namespace bd {
namespace {

using test::Inside;
using test::Overlap;

// Widgets draw, and take the pointer, in scene order. Once a level's pause menu shows, nothing
// that is shown outside it may come later over its panel, or it would hide the menu's buttons.
TEST(PauseMenuOnTop, NothingShownLiesOverTheOpenPauseMenu) {
    Engine engine;
    engine.services().links.launch = false;
    RegisterGameScenes(engine);
    int scenesWithMenu = 0;
    for (int index = 0; index < engine.SceneCount(); ++index) {
        const std::string scene = engine.SceneNameAt(index);
        ASSERT_TRUE(engine.LoadScene(scene));
        for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60.0);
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
        for (Component* c : engine.activeScene()->components()) {
            if (c == panelWidget) afterPanel = true;
            auto* w = dynamic_cast<Widget*>(c);
            if (!afterPanel || !w || !w->IsActiveAndEnabled() || Inside(&w->gameObject(), panel))
                continue;
            EXPECT_FALSE(Overlap(Resolve(w->rect), box))
                << scene << ": " << w->gameObject().name << " lies over the open pause menu";
        }
    }
    EXPECT_GE(scenesWithMenu, 3) << "the level scenes carry the pause menu";
}

}  // namespace
}  // namespace bd
