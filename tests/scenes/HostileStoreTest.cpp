#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "scenes/GameScenes.h"
#include "scenes/HostileValues.h"

namespace bd {
namespace {

// Every stored integer the game reads, by family: the fixed keys and the formed ones over a
// range wider than any list, so an index used without a check shows up under the sanitizers.
std::vector<std::string> IntegerKeys() {
    std::vector<std::string> keys = {
        "FirstRun", "CarsOpenedNum", "CarChoose", "CarID", "LevelNum", "LevelID",
        "LevelIDCITY", "LevelStuntsID", "ParkourEasyLevelID", "StuntsLockStatus",
        "CityLockStatus", "Coins", "Cups", "_COINS_", "SPIN_TICKETS", "RewardedAwarded",
        "TotalPassed", "TotalFailed", "PassedLevels", "TotalCollisions", "LevelXP",
        "GDPRConsent", "ConsentWindow", "NicknameWindow"};
    for (int n = 0; n < 24; ++n) {
        keys.push_back("Car" + std::to_string(n));
        keys.push_back("Star" + std::to_string(n));
        keys.push_back("Pos" + std::to_string(n) + "Buy");
    }
    return keys;
}

void FillStore(ProgressStore& store, std::int32_t integer, double number) {
    for (const std::string& key : IntegerKeys()) store.WriteInt(key, integer);
    for (int i = 0; i < 24; ++i) {
        store.WriteFloat("Minutes" + std::to_string(i), static_cast<float>(number));
        store.WriteFloat("Seconds" + std::to_string(i), static_cast<float>(number));
    }
    store.WriteText("Nickname", std::string(4096, '\x7f') + "\n\t\"%s");
}

void RunFrames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
}

using test::Hostile;
using test::kHostile;

class HostileStore : public ::testing::TestWithParam<Hostile> {};

// Each scene, started on a store full of values no play could write, runs its first seconds
// without crashing (the sanitizer build turns a bad index into a failure) and stays itself.
TEST_P(HostileStore, EverySceneStartsAndRuns) {
    const Hostile& h = GetParam();
    Engine engine;
    engine.services().links.launch = false;
    RegisterGameScenes(engine);
    FillStore(engine.store, h.integer, h.number);
    for (int index = 0; index < engine.SceneCount(); ++index) {
        const std::string scene = engine.SceneNameAt(index);
        SCOPED_TRACE(std::string(h.name) + " in " + scene);
        ASSERT_TRUE(engine.LoadScene(scene));
        for (int frame = 0; frame < 90; ++frame) {
            engine.Frame(1.0 / 60.0);
            // The start-up scene moves on to the garage by design; others must stay.
            if (index != 0) {
                ASSERT_EQ(engine.activeScene()->name(), scene);
            }
        }
    }
}

// Every button of every scene, pressed once on such a store (each press on a freshly loaded
// scene, whatever it leads to), leaves a game that keeps running.
TEST_P(HostileStore, EveryButtonOfEverySceneCanBePressed) {
    const Hostile& h = GetParam();
    Engine engine;
    engine.services().links.launch = false;
    RegisterGameScenes(engine);
    for (int index = 0; index < engine.SceneCount(); ++index) {
        const std::string scene = engine.SceneNameAt(index);
        for (std::size_t k = 0;; ++k) {
            // Presses may write the store; each one starts from the hostile values again.
            FillStore(engine.store, h.integer, h.number);
            ASSERT_TRUE(engine.LoadScene(scene));
            RunFrames(engine, 2);
            std::vector<Button*> buttons = engine.activeScene()->FindObjectsOfType<Button>(true);
            if (k >= buttons.size()) break;
            SCOPED_TRACE(std::string(h.name) + " in " + scene + ": " +
                         buttons[k]->gameObject().name);
            buttons[k]->onClick.Invoke();  // as if shown: hidden panels' buttons too
            RunFrames(engine, 10);
            ASSERT_NE(engine.activeScene(), nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Values, HostileStore, ::testing::ValuesIn(kHostile), test::HostileName);

}  // namespace
}  // namespace bd
