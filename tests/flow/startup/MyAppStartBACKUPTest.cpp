/*
 * Checks that a component starts the analytics client once, that the stored consent decides
 * whether anything is written, and that its links open the configured addresses. The analytics
 * tests run an Engine on a temporary directory inside an inner block and look at analytics.jsonl
 * only after that block has ended. The link tests use the scene fixture and call operations by
 * their described names. The key given to the component must turn up neither in the log, nor in
 * the file, nor among the described fields.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "flow/startup/AnalyticsEvents.h"
#include "flow/startup/MyAppStartBACKUP.h"
#include "platform/Services.h"
#include "platform/store/TempDir.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

constexpr const char* kKey = "secret-key-7731";

// Returns one parsed object for each non-empty line and hands the whole text back through raw,
// which must not be null. A file that can't be opened gives an empty list; a line that isn't valid
// JSON makes parse throw, which fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file, std::string* raw) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    *raw = all.str();
    std::vector<nlohmann::json> out;
    std::istringstream lines(*raw);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(MyAppStartBACKUP, StartsAnalyticsOnceAtSceneStartWithEveryOptionAndNeverWritesTheKey) {
    test::TempDir dir;
    std::string raw;
    {
        // The engine is destroyed at the end of this block, before the file is read, so whatever
        // it still writes on the way out is included.
        Engine engine(dir.Path());
        // ConsentWindow 1 with GDPRConsent 0 is an answered yes. Both are stored before the scene
        // starts the client.
        engine.store.WriteInt("ConsentWindow", 1);
        engine.store.WriteInt("GDPRConsent", 0);
        GameObject* holder = nullptr;
        engine.RegisterScene("Startup", [&](Scene& s) {
            holder = s.CreateObject("AppStart");
            holder->AddComponent<MyAppStartBACKUP>()->analyticsKey = kKey;
            s.CreateObject("Events")->AddComponent<AnalyticsEvents>();
        });
        engine.LoadScene("Startup");
        for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60);
        // Hiding the holder and showing it again must not count as another start.
        holder->SetActive(false);
        holder->SetActive(true);
        engine.Frame(1.0 / 60);
        EXPECT_EQ(engine.services().analytics.StartCount(), 1u) << "once per scene start";
        engine.activeScene()->Find("Events")->GetComponent<AnalyticsEvents>()->RecordEvent(
            "garage_opened");
        EXPECT_EQ(engine.services().analytics.EventCount(), 1u);
        EXPECT_FALSE(engine.log.Contains(kKey));
    }
    auto lines = ReadLines(dir / "analytics.jsonl", &raw);
    // One start record and then one event: a second start record would make it three lines.
    ASSERT_EQ(lines.size(), 2u);
    const auto& start = lines[0];
    EXPECT_EQ(start["type"], "start");
    EXPECT_EQ(start["crashReporting"], true);
    EXPECT_EQ(start["clientLogging"], true);
    EXPECT_EQ(start["logLevel"], "verbose");
    EXPECT_EQ(start["coldStartMetric"], true);
    EXPECT_EQ(start["screenTimeMetric"], true);
    // The record says only that a key was given; the search of the raw text below makes sure the
    // key itself is not there.
    EXPECT_EQ(start["appKeyGiven"], true);
    EXPECT_EQ(lines[1]["type"], "event");
    EXPECT_EQ(lines[1]["name"], "garage_opened");
    EXPECT_EQ(raw.find(kKey), std::string::npos);
}

// Unanswered or refused, the consent question lets the client write nothing at all.
TEST(MyAppStartBACKUP, WithoutAnAgreementNothingIsWritten) {
    // 0 leaves the question unanswered while GDPRConsent is 0, the value that stands for a yes; 1
    // is an answered no. The first case therefore shows that a stored 0 counts for nothing until
    // ConsentWindow is 1.
    for (int answered : {0, 1}) {
        SCOPED_TRACE(answered);
        test::TempDir dir;
        {
            Engine engine(dir.Path());
            engine.store.WriteInt("ConsentWindow", answered);
            engine.store.WriteInt("GDPRConsent", answered ? 1 : 0);
            engine.RegisterScene("Startup", [&](Scene& s) {
                s.CreateObject("AppStart")->AddComponent<MyAppStartBACKUP>()->analyticsKey = kKey;
                s.CreateObject("Events")->AddComponent<AnalyticsEvents>();
            });
            engine.LoadScene("Startup");
            for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60);
            engine.activeScene()->Find("Events")->GetComponent<AnalyticsEvents>()->RecordEvent(
                "garage_opened");
            EXPECT_EQ(engine.services().analytics.EventCount(), 0u);
        }
        // Not even an empty file may be created.
        EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
    }
}

TEST(MyAppStartBACKUP, EachLinkOpensItsAddress) {
    struct Case {
        const char* op;
        std::string rate, url;
    };
    const std::string prefix = "market://details?id=";
    // Policy and Instagram open their address unchanged, while RateApp and Crosspromo put the
    // prefix before an id. With an empty rate the prefix alone is opened.
    const Case cases[] = {
        {"Policy", "com.x.game", "https://example.test/privacy"},
        {"Instagram", "com.x.game", "https://social.test/x"},
        {"RateApp", "com.x.game", prefix + "com.x.game"},
        {"RateApp", "", prefix},
        {"Crosspromo", "com.x.game", prefix + "com.x.other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " rate='" + c.rate + "'");
        test::SceneFixture fx;
        fx.engine.services().links.launch = false;
        MyAppStartBACKUP* app = nullptr;
        fx.Load([&](Scene& s) {
            app = s.CreateObject("AppStart")->AddComponent<MyAppStartBACKUP>();
            app->policy = "https://example.test/privacy";
            app->insta = "https://social.test/x";
            app->rate = c.rate;
            app->cross = "com.x.other";
        });
        Describer d;
        app->Describe(d);
        ASSERT_NE(d.FindOperation(c.op), nullptr);
        d.FindOperation(c.op)->call(Value());
        // Asserted before back() is called, which needs a list that isn't empty.
        ASSERT_EQ(fx.engine.services().links.Opened().size(), 1u);
        EXPECT_EQ(fx.engine.services().links.Opened().back(), c.url);
    }
}

TEST(MyAppStartBACKUP, TheKeyIsNotReachableByName) {
    MyAppStartBACKUP app;
    Describer d;
    app.Describe(d);
    EXPECT_EQ(d.FindField("analyticsKey"), nullptr);
    // A field that is described, to show that the null above doesn't come from an empty
    // description.
    EXPECT_NE(d.FindField("rate"), nullptr);
}

}  // namespace
}  // namespace bd
