#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// The title is on screen for a few frames only, so it asks nothing: the garage asks.
TEST(StartupScene, ShowsTheTitleStartsAnalyticsAndLoadsTheGarage) {
    test::SceneFixture fx;
    fx.engine.services().links.launch = false;
    RegisterGameScenes(fx.engine);
    fx.engine.LoadScene("Startup");
    fx.Frames(2);
    Scene& s = fx.scene();
    ASSERT_EQ(s.name(), "Startup");
    EXPECT_EQ(s.buildIndex(), 0);
    EXPECT_EQ(s.Find("GameTitle")->GetComponent<Text>()->text, "Baydrive");
    EXPECT_TRUE(s.Find("LoadingText")->activeInHierarchy());
    EXPECT_EQ(s.Find("GDPRWindow"), nullptr);
    EXPECT_EQ(s.Find("NoConnectionWindow"), nullptr);
    EXPECT_EQ(fx.engine.services().analytics.StartCount(), 1u);

    for (int i = 0; i < 20 && fx.scene().name() != "Garage"; ++i) fx.Frames(1);
    EXPECT_EQ(fx.scene().name(), "Garage");
    EXPECT_TRUE(fx.engine.log.Contains("Pro :0"));
}

}  // namespace
}  // namespace bd
