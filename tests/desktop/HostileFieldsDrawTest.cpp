#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopRunner.h"
#include "scenes/GameScenes.h"
#include "scenes/HostileValues.h"

namespace bd {
namespace {

// Once every component has started, overwrites the documented fields of the whole scene.
class HostileWriter : public Component {
    BD_COMPONENT(HostileWriter)
  public:
    const test::Hostile* values = nullptr;
    bool* wrote = nullptr;
    int framesToWait = 2;

    void Update() override {
        if (framesToWait-- != 0 || !values) return;
        for (Component* c : scene().components()) test::WriteHostileFields(*c, *values);
        *wrote = true;
    }
};

class HostileFieldsDraw : public ::testing::TestWithParam<test::Hostile> {};

// The window keeps drawing, sounding and taking input for every scene whose components hold
// such values: no mesh, camera, light, widget or sound source turns them into a crash.
TEST_P(HostileFieldsDraw, EverySceneKeepsDrawing) {
    for (int index = 1;; ++index) {
        Engine engine;
        engine.render.vSyncCount = 0;
        engine.services().links.launch = false;
        RegisterGameScenes(engine);
        if (index >= engine.SceneCount()) break;
        const std::string target = engine.SceneNameAt(index);
        SCOPED_TRACE(target);
        const test::Hostile& values = GetParam();
        // The window starts at the first scene; from there the scene under test is loaded once.
        bool loaded = false, wrote = false;
        std::string last;
        engine.onSceneActivated = [&](Scene& s) {
            last = s.name();
            if (!loaded) {
                loaded = true;
                engine.LoadScene(target);
                return;
            }
            if (s.name() == target && !s.FindObjectOfType<HostileWriter>(true)) {
                auto* writer = s.CreateObject("HostileWriter")->AddComponent<HostileWriter>();
                writer->values = &values;
                writer->wrote = &wrote;
            }
        };
        DesktopOptions opt;
        opt.width = 640;
        opt.height = 360;
        opt.frames = 12;
        EXPECT_EQ(RunDesktop(engine, opt), 0);
        EXPECT_TRUE(wrote);
        EXPECT_EQ(last, target) << "the scene under test stayed to the end";
    }
}

INSTANTIATE_TEST_SUITE_P(Values, HostileFieldsDraw, ::testing::ValuesIn(test::kHostile),
                         test::HostileName);

}  // namespace
}  // namespace bd
