#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "LoopbackPort.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

struct StartupGame {
    test::ClosedLoopbackPort closed;
    test::SceneFixture fx;

    explicit StartupGame(int reachabilityPort = 0) {
        if (reachabilityPort == 0) reachabilityPort = closed.Port();
        fx.engine.services().links.launch = false;
        fx.engine.services().reachability.Configure("127.0.0.1", reachabilityPort, 2000);
        RegisterGameScenes(fx.engine);
        fx.engine.LoadScene("Startup");
        fx.Frames(2);  // the switch, then the scene's first frame
    }
    Scene& scene() { return fx.scene(); }
    GameObject& Object(const std::string& name) {
        GameObject* o = scene().Find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    void Press(const std::string& name) {
        Button* b = Object(name).GetComponent<Button>();
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->Press()) << name << " is hidden or not interactable";
    }
    // Delivers the reachability result without running frames, as the main loop would once the
    // check is done, so the start-up scene is still there to look at (bounded wait).
    void AwaitReachability() {
        auto& checker = fx.engine.services().reachability;
        for (int i = 0; i < 2000 && !checker.LastResult(); ++i) {
            checker.Poll();
            if (!checker.LastResult()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(checker.LastResult().has_value());
    }
    void FramesUntilGarage() {
        for (int i = 0; i < 20 && scene().name() != "Garage"; ++i) fx.Frames(1);
    }
};

TEST(StartupScene, ShowsTheTitleAndTheConsentWindowThenLoadsTheGarage) {
    StartupGame g;
    ASSERT_EQ(g.scene().name(), "Startup");
    EXPECT_EQ(g.scene().buildIndex(), 0);
    EXPECT_EQ(g.Object("GameTitle").GetComponent<Text>()->text, "Baydrive");
    EXPECT_TRUE(g.Object("LoadingText").activeInHierarchy());
    EXPECT_TRUE(g.Object("GDPRWindow").activeInHierarchy());
    EXPECT_FALSE(g.Object("NoConnectionWindow").activeInHierarchy());
    EXPECT_EQ(g.fx.engine.services().analytics.StartCount(), 1u);

    g.FramesUntilGarage();
    EXPECT_EQ(g.scene().name(), "Garage");
    EXPECT_TRUE(g.fx.engine.log.Contains("Pro :0"));
}

TEST(StartupScene, ConsentButtonsStoreTheAnswerHideTheWindowAndRecordAnEvent) {
    struct Case {
        const char* button;
        int consent;
    };
    for (const Case& c : {Case{"ConsentYesButton", 0}, Case{"ConsentNoButton", 1}}) {
        SCOPED_TRACE(c.button);
        StartupGame g;
        g.Press(c.button);
        EXPECT_EQ(g.fx.engine.store.ReadInt("GDPRConsent", -1), c.consent);
        EXPECT_EQ(g.fx.engine.store.ReadInt("ConsentWindow"), 1);
        EXPECT_FALSE(g.Object("GDPRWindow").activeInHierarchy());
        EXPECT_EQ(g.fx.engine.services().analytics.EventCount(), 1u);
    }
}

TEST(StartupScene, LinksUseTheConfiguredAddresses) {
    StartupGame g;
    g.Press("PrivacyPolicyButton");
    const GameConfig& config = g.fx.engine.services().config;
    EXPECT_EQ(g.fx.engine.services().links.Opened().back(), config.policyUrl);
}

TEST(StartupScene, AnUnreachableInternetShowsTheNoticeUntilClosed) {
    StartupGame g;
    g.AwaitReachability();
    ASSERT_EQ(g.scene().name(), "Startup");
    EXPECT_TRUE(g.Object("NoConnectionWindow").activeInHierarchy());
    EXPECT_TRUE(g.fx.engine.log.Contains("Internet is not Available"));
    g.Press("CloseNoConnectionButton");
    EXPECT_FALSE(g.Object("NoConnectionWindow").activeInHierarchy());
    g.FramesUntilGarage();
    EXPECT_EQ(g.scene().name(), "Garage") << "the game stays playable";
}

TEST(StartupScene, AReachableInternetShowsNoNotice) {
    test::LoopbackListener server;
    StartupGame g(server.Port());
    g.AwaitReachability();
    EXPECT_TRUE(g.fx.engine.log.Contains("Internet is Available"));
    EXPECT_FALSE(g.Object("NoConnectionWindow").activeInHierarchy());
}

}  // namespace
}  // namespace bd
