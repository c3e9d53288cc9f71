/*
 * Drives the registered game scenes from start-up to the garage and checks what a new player
 * meets: the consent question, then the nickname window, then the no-connection notice.
 * FreshGarage loads the scenes; the tests press buttons by object name and read the store, the log
 * and the analytics client. The reachability answer arrives in its own time, so a test that
 * depends on it calls AwaitReachability before looking at the notice.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "LoopbackPort.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "scenes/GameScenes.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// A fresh start on an empty store up to the garage, its reachability check pointed at a
// loopback port.
struct FreshGarage {
    // Declared before fx and so destroyed after it: the port stays reserved until the engine is
    // gone.
    test::ClosedLoopbackPort closed;
    test::SceneFixture fx;

    explicit FreshGarage(int reachabilityPort = 0) {
        // Zero selects the fixture's own closed port, so a default start finds no connection. A
        // test passes a listening port to get the other answer.
        if (reachabilityPort == 0) reachabilityPort = closed.Port();
        fx.engine.services().links.launch = false;
        fx.engine.services().reachability.Configure("127.0.0.1", reachabilityPort, 2000);
        RegisterGameScenes(fx.engine);
        fx.engine.LoadScene("Startup");
        // Bounded at 20 frames, so a start that never reaches the garage ends instead of hanging.
        // activeScene is tested first because there may be no scene to name yet.
        for (int i = 0; i < 20 && (!fx.engine.activeScene() || fx.scene().name() != "Garage"); ++i)
            fx.Frames(1);
        fx.Frames(1);
    }
    void Load() {
        fx.engine.LoadScene("Garage");
        fx.Frames(2);
    }
    // Throws on an unknown name, so a missing object can't pass for a hidden one. ASSERT macros
    // need a void function and can't be used here.
    bool Shown(const std::string& name) {
        GameObject* o = fx.scene().Find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return o->activeInHierarchy();
    }
    bool Press(const std::string& name) {
        GameObject* o = fx.scene().Find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return o->GetComponent<Button>()->Press();
    }
    // Delivers the answer of the check in progress as the main loop would (bounded wait).
    void AwaitReachability() {
        auto& checker = fx.engine.services().reachability;
        // Up to 2000 polls with a 2 ms sleep after each unanswered one, so the wait lasts at least
        // about 4 seconds before it gives up.
        for (int i = 0; i < 2000 && checker.Checking(); ++i) {
            checker.Poll();
            if (checker.Checking()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failure here returns only from this helper: the frame below is skipped, but the
        // calling test goes on.
        ASSERT_FALSE(checker.Checking());
        fx.Frames(1);
    }
    const AnalyticsClient& analytics() { return fx.engine.services().analytics; }
};

TEST(FirstStart, TheConsentQuestionComesFirstAndLiesOverTheGarage) {
    FreshGarage g;
    EXPECT_TRUE(g.Shown("GDPRWindow"));
    EXPECT_FALSE(g.Shown("NicknameWindow"));
    EXPECT_TRUE(g.Shown("NextArrow"));
    EXPECT_FALSE(g.Press("NextArrow")) << "the question takes the input";
    EXPECT_FALSE(g.analytics().Permitted()) << "no events before an answer";
}

TEST(FirstStart, AnAnswerIsStoredAndHandsOnToTheNicknameWindow) {
    struct Case {
        const char* button;
        int consent;
        std::size_t events;  // only an agreement is recorded, and only after it
    };
    for (const Case& c : {Case{"ConsentYesButton", 0, 1}, Case{"ConsentNoButton", 1, 0}}) {
        SCOPED_TRACE(c.button);
        FreshGarage g;
        ASSERT_TRUE(g.Press(c.button));
        EXPECT_EQ(g.fx.engine.store.ReadInt("GDPRConsent", -1), c.consent);
        EXPECT_EQ(g.fx.engine.store.ReadInt("ConsentWindow"), 1);
        EXPECT_FALSE(g.Shown("GDPRWindow"));
        EXPECT_TRUE(g.Shown("NicknameWindow"));
        EXPECT_EQ(g.analytics().EventCount(), c.events);
        g.fx.engine.services().analytics.RecordEvent("garage_opened");
        // After a yes the extra event raises the count from 1 to 2; after a no it is dropped and
        // the count stays 0.
        EXPECT_EQ(g.analytics().EventCount(), c.events + (c.consent == 0 ? 1 : 0));

        // A later start asks no more and keeps the client as the answer says.
        g.Load();
        EXPECT_FALSE(g.Shown("GDPRWindow"));
        EXPECT_EQ(g.analytics().Permitted(), c.consent == 0);
    }
}

TEST(FirstStart, TheNoConnectionNoticeWaitsForTheFirstStartWindowsAndShowsOnceARun) {
    FreshGarage g;
    g.AwaitReachability();
    // The answer is logged even while the consent window is open; only the notice is held back.
    EXPECT_TRUE(g.fx.engine.log.Contains("Internet is not Available"));
    EXPECT_FALSE(g.Shown("NoConnectionWindow"));
    ASSERT_TRUE(g.Press("ConsentYesButton"));
    g.fx.Frames(1);
    EXPECT_FALSE(g.Shown("NoConnectionWindow")) << "the nickname window is next";
    g.fx.scene().Find("NicknameInput")->GetComponent<InputField>()->SetText("Rider");
    ASSERT_TRUE(g.Press("NicknameOkButton"));
    g.fx.Frames(1);
    EXPECT_TRUE(g.Shown("NoConnectionWindow"));
    EXPECT_TRUE(g.Press("NextArrow")) << "the notice takes nothing from the garage";
    ASSERT_TRUE(g.Press("CloseNoConnectionButton"));
    EXPECT_FALSE(g.Shown("NoConnectionWindow"));

    // Reloading in the same engine is still the same run, so the notice must not come back.
    g.Load();
    g.AwaitReachability();
    EXPECT_FALSE(g.Shown("NoConnectionWindow")) << "once a run";
}

TEST(FirstStart, AReachableInternetShowsNoNotice) {
    test::LoopbackListener server;
    FreshGarage g(server.Port());
    // Both windows are marked as done before the reload, so neither of them can be what keeps the
    // notice away.
    g.fx.engine.store.WriteInt("ConsentWindow", 1);
    g.fx.engine.store.WriteInt("NicknameWindow", 1);
    g.Load();
    g.AwaitReachability();
    EXPECT_TRUE(g.fx.engine.log.Contains("Internet is Available"));
    EXPECT_FALSE(g.Shown("NoConnectionWindow"));
}

}  // namespace
}  // namespace bd
