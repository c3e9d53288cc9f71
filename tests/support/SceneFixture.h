#pragma once

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "support/Require.h"

namespace bd::test {

// An in-memory engine that loads one scene built by the test and runs its first frame.
class SceneFixture {
  public:
    Engine engine;

    Scene& Load(std::function<void(Scene&)> build, const std::string& name = "Test") {
        engine.RegisterScene(name, std::move(build));
        engine.LoadScene(name);
        engine.Frame(kDt);  // switches to the scene
        engine.Frame(kDt);  // its Start and first Update
        return Require(engine.activeScene(), "no scene is active after loading '" + name + "'");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }
    Scene& scene() { return Require(engine.activeScene(), "no scene is active"); }

    static constexpr double kDt = 1.0 / 60.0;
};

}  // namespace bd::test
