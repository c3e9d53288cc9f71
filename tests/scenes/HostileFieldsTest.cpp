#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/Reflection.h"
#include "scenes/GameScenes.h"
#include "scenes/HostileValues.h"

namespace bd {
namespace {

using test::Hostile;
using test::kHostile;
using test::kHostileText;
using test::WriteHostileFields;

// Runs every operation of the scene's component `k` (from the first), one at a time, with the
// hostile argument of each kind; an operation that switches scenes gets the scene back fresh.
class SceneUnderFire {
  public:
    SceneUnderFire(Engine& engine, std::string scene, const Hostile& h)
        : engine_(engine), scene_(std::move(scene)), h_(h) {
        engine_.onSceneActivated = [this](Scene&) { ++activations_; };
    }

    void Start() {
        ASSERT_TRUE(engine_.LoadScene(scene_));
        Frames(2);
        for (Component* c : engine_.activeScene()->components()) WriteHostileFields(*c, h_);
        Frames(30);
        seen_ = activations_;
    }

    void CallEveryOperation() {
        for (std::size_t k = 0;; ++k) {
            std::vector<std::string> names = OperationsOf(k);
            if (names.empty() && k >= engine_.activeScene()->components().size()) return;
            for (const std::string& op : names) {
                for (const Value& arg : {Value(std::int64_t{h_.integer}), Value(h_.number), Value(kHostileText)}) {
                    Component* c = ComponentAt(k);
                    if (!c) break;
                    SCOPED_TRACE(scene_ + ": " + c->gameObject().name + "." + op);
                    Describer d;
                    c->Describe(d);
                    const OperationAccess* access = d.FindOperation(op);
                    if (!access) break;
                    access->call(arg);
                    Frames(3);
                    ASSERT_NE(engine_.activeScene(), nullptr);
                    if (activations_ != seen_ || engine_.activeScene()->name() != scene_) {
                        Start();
                        if (::testing::Test::HasFatalFailure()) return;
                    }
                    if (access->arity == 0) break;  // one call is all a plain operation gets
                }
            }
        }
    }

  private:
    Component* ComponentAt(std::size_t k) const {
        const auto& all = engine_.activeScene()->components();
        return k < all.size() ? all[k] : nullptr;
    }

    std::vector<std::string> OperationsOf(std::size_t k) const {
        std::vector<std::string> names;
        if (Component* c = ComponentAt(k)) {
            Describer d;
            c->Describe(d);
            for (const auto& [name, op] : d.Operations()) names.push_back(name);
        }
        return names;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Frame(1.0 / 60.0);
    }

    Engine& engine_;
    std::string scene_;
    const Hostile& h_;
    int activations_ = 0;
    int seen_ = 0;
};

class HostileFields : public ::testing::TestWithParam<Hostile> {};

// Every scene keeps running with every documented number, list entry and text of its
// components overwritten by such values, and then with every operation run on top of them
// (the sanitizer build turns an index used without a check into a failure).
TEST_P(HostileFields, EverySceneSurvivesThemAndEveryOperation) {
    Engine engine;
    engine.services().links.launch = false;
    RegisterGameScenes(engine);
    for (int index = 0; index < engine.SceneCount(); ++index) {
        SceneUnderFire fire(engine, engine.SceneNameAt(index), GetParam());
        fire.Start();
        ASSERT_FALSE(HasFatalFailure());
        fire.CallEveryOperation();
        ASSERT_FALSE(HasFatalFailure());
    }
}

INSTANTIATE_TEST_SUITE_P(Values, HostileFields, ::testing::ValuesIn(kHostile), test::HostileName);

}  // namespace
}  // namespace bd
