/*
 * Runs the same reachability cases against two listener components. ListenerScene points the
 * checker at a loopback port and loads a scene in which the component subscribes at its start;
 * frames then run until the checker has an answer. The tests read the outcome from the log, the
 * listener count and the window. Hiding the holder or leaving the scene ends the subscription, and
 * a later result must then leave no trace in the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <type_traits>

#include "LoopbackPort.h"
#include "flow/startup/ConnectionChecker.h"
#include "flow/startup/Demo.h"
#include "platform/Services.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// ConnectionChecker and Demo listen the same way; ConnectionChecker also shows its window.
template <typename T>
struct ListenerScene {
    test::SceneFixture fx;
    T* listener = nullptr;
    GameObject* holder = nullptr;
    GameObject* window = nullptr;

    explicit ListenerScene(int port) {
        // Configured before the load, because the component subscribes as the scene starts and the
        // check must already have its target.
        checker().Configure("127.0.0.1", port, 2000);
        fx.Load([&](Scene& s) {
            window = s.CreateObject("NoConnectionWindow");
            window->SetActive(false);
            holder = s.CreateObject("Listener");
            listener = holder->AddComponent<T>();
            // The assignment is compiled only for ConnectionChecker. The window itself exists for
            // both types, so that the tests can check that it stays hidden with Demo.
            if constexpr (std::is_same_v<T, ConnectionChecker>)
                listener->NoConnectionWindow = window;
        });
    }
    ReachabilityChecker& checker() { return fx.engine.services().reachability; }
    // Runs frames until the running check has delivered its result (bounded).
    void FramesUntilAnswered() {
        // Waits for two things: no check is running and a result exists. Without the second, the
        // loop could end before the first check had begun. At 2 ms or more a pass, 2000 passes
        // give it at least 4 seconds.
        for (int i = 0; i < 2000 && (checker().Checking() || !checker().LastResult()); ++i) {
            fx.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(checker().LastResult().has_value()) << "the check never answered";
    }
    bool Logged(const char* line) { return fx.engine.log.Contains(line); }
};

template <typename T>
class ReachabilityListener : public ::testing::Test {};
using ListenerTypes = ::testing::Types<ConnectionChecker, Demo>;
struct ListenerName {
    template <typename T>
    static std::string GetName(int) {
        return std::is_same_v<T, ConnectionChecker> ? "ConnectionChecker" : "Demo";
    }
};
TYPED_TEST_SUITE(ReachabilityListener, ListenerTypes, ListenerName);

// The overload is picked by pointer type alone and the pointer is never read, so the test can pass
// a null one.
constexpr bool ShowsWindow(const ConnectionChecker*) { return true; }
constexpr bool ShowsWindow(const Demo*) { return false; }

TYPED_TEST(ReachabilityListener, ReportsAnUnreachableInternet) {
    // Declared before the scene and so destroyed after it, which keeps the port closed for as long
    // as a check may use it.
    test::ClosedLoopbackPort closed;
    ListenerScene<TypeParam> s(closed.Port());
    EXPECT_EQ(s.checker().ListenerCount(), 1u) << "subscribed at scene start";
    s.FramesUntilAnswered();
    EXPECT_TRUE(s.Logged("Internet is not Available"));
    EXPECT_FALSE(s.Logged("Internet is Available"));
    EXPECT_EQ(s.window->activeSelf(), ShowsWindow(static_cast<TypeParam*>(nullptr)));
}

TYPED_TEST(ReachabilityListener, ReportsAReachableInternetWithoutTheWindow) {
    test::LoopbackListener server;
    ListenerScene<TypeParam> s(server.Port());
    s.FramesUntilAnswered();
    EXPECT_TRUE(s.Logged("Internet is Available"));
    EXPECT_FALSE(s.Logged("Internet is not Available"));
    EXPECT_FALSE(s.window->activeSelf());
}

TYPED_TEST(ReachabilityListener, OnceHiddenItStaysUnsubscribedWhenShownAgain) {
    test::ClosedLoopbackPort closed;
    ListenerScene<TypeParam> s(closed.Port());
    s.holder->SetActive(false);
    EXPECT_EQ(s.checker().ListenerCount(), 0u);
    s.holder->SetActive(true);
    s.fx.Frames(2);
    EXPECT_EQ(s.checker().ListenerCount(), 0u) << "it subscribes only at its scene start";
    // The checker gets its result even with no listener, so the wait is on the checker and not on
    // a log line.
    s.FramesUntilAnswered();
    EXPECT_FALSE(s.Logged("Internet is not Available"));
    EXPECT_FALSE(s.window->activeSelf());
}

TYPED_TEST(ReachabilityListener, LeavingTheSceneUnsubscribes) {
    test::ClosedLoopbackPort closed;
    ListenerScene<TypeParam> s(closed.Port());
    s.fx.engine.RegisterScene("Next", [](Scene&) {});
    s.fx.engine.LoadScene("Next");
    s.fx.Frames(1);
    EXPECT_EQ(s.checker().ListenerCount(), 0u);
    // A refused connection may be answered before the switch; only what comes after counts.
    const std::uint64_t afterSwitch = s.fx.engine.log.Sequence();
    // A result arriving after the scene is gone reaches no one (and must not crash).
    s.FramesUntilAnswered();
    for (const std::string& line : s.fx.engine.log.Since(afterSwitch))
        EXPECT_NE(line, "Internet is not Available");
}

}  // namespace
}  // namespace bd
