#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/GameScenes.h"
#include "support/Require.h"
#include "support/SceneFixture.h"

namespace bd::test {

// Runs an operation by its documented name, as a button or a script would.
inline void CallOp(Component& c, const std::string& op, Value arg = {}) {
    Describer d;
    c.Describe(d);
    const OperationAccess* o = d.FindOperation(op);
    ASSERT_NE(o, nullptr) << c.TypeName() << " has no operation " << op;
    ASSERT_TRUE(o->call(arg)) << op;
}

// The whole game's scenes on an in-memory store, for a player who has answered the first-start
// windows (the consent question and the nickname), which would otherwise lie over the garage.
class GameRun {
  public:
    SceneFixture fx;
    GameRun() {
        RegisterGameScenes(fx.engine);
        fx.engine.store.WriteInt("ConsentWindow", 1);
        fx.engine.store.WriteInt("NicknameWindow", 1);
    }

    Scene& Load(const std::string& name) {
        fx.engine.LoadScene(name);
        fx.Frames(2);
        return fx.scene();
    }
    Scene& scene() { return fx.scene(); }
    ProgressStore& store() { return fx.engine.store; }
    template <typename T>
    T& Get() {
        T* c = fx.scene().FindObjectOfType<T>(true);
        return Require(c, "no component of the asked type in " + fx.scene().name());
    }
    bool Shown(const std::string& name) {
        GameObject* o = fx.scene().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->activeInHierarchy();
    }
    GameObject* Object(const std::string& name) { return fx.scene().Find(name); }
    // Frames for that much game time at the fixture's frame time.
    void Seconds(double s) { fx.Frames(static_cast<int>(s / SceneFixture::kDt + 0.5)); }
};

}  // namespace bd::test
