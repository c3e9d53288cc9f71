/*
 * Checks the statistics panel, which copies stored counters into texts and an experience bar when
 * the scene starts. StatsScene builds a fully wired panel, while the last test wires only part of
 * one. Because the panel reads the store at scene start, tests write their keys before calling
 * Build.
 */
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/Statistics.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

struct StatsScene {
    test::SceneFixture fx;
    Statistics* stats = nullptr;

    // Separate from construction, so that a test can fill the store between the two.
    void Build(float xpMax) {
        fx.Load([&](Scene& s) {
            stats = s.CreateObject("Statistics")->AddComponent<Statistics>();
            // Holds the addresses of the panel's Text pointers, so the loop can set the members
            // themselves.
            Text** texts[] = {&stats->TotalPassed,     &stats->TotalFailed, &stats->PassedLevels,
                              &stats->TotalCollisions, &stats->TotalScores, &stats->levelXpTXT};
            for (Text** t : texts) *t = s.CreateObject("Text")->AddComponent<Text>();
            stats->levelXP = s.CreateObject("Bar")->AddComponent<Slider>();
            // The maximum has to be in place before the panel fills the bar, since the value is
            // kept within it.
            stats->levelXP->maxValue = xpMax;
        });
    }
};

TEST(Statistics, FillsEachTextFromItsKeyAtSceneStart) {
    StatsScene s;
    ProgressStore& store = s.fx.engine.store;
    store.WriteInt("TotalPassed", 12);
    store.WriteInt("TotalFailed", 3);
    store.WriteInt("PassedLevels", 9);
    store.WriteInt("TotalCollisions", 41);
    store.WriteInt("Coins", 25000);
    store.WriteInt("LevelXP", 35);
    s.Build(100);
    EXPECT_EQ(s.stats->TotalPassed->text, "12");
    EXPECT_EQ(s.stats->TotalFailed->text, "3");
    EXPECT_EQ(s.stats->PassedLevels->text, "9");
    EXPECT_EQ(s.stats->TotalCollisions->text, "41");
    EXPECT_EQ(s.stats->TotalScores->text, "25000 $") << "a plain decimal, not grouped";
    EXPECT_EQ(s.stats->levelXP->value(), 35.f);
    EXPECT_EQ(s.stats->levelXpTXT->text, "35");

    // The panel does not follow later changes.
    store.WriteInt("TotalPassed", 13);
    s.fx.Frames(3);
    EXPECT_EQ(s.stats->TotalPassed->text, "12");
}

TEST(Statistics, AnEmptyStoreShowsZeros) {
    StatsScene s;
    s.Build(100);
    EXPECT_EQ(s.stats->TotalScores->text, "0 $");
    EXPECT_EQ(s.stats->levelXpTXT->text, "0");
}

TEST(Statistics, TheExperienceTextShowsTheValueKeptWithinTheBar) {
    struct Case {
        std::int32_t xp;
        float max;
        const char* text;
    };
    // The text shows the bar's value, not the stored number: 150 on a bar of 100 reads "100" and
    // -20 reads "0". With a maximum of 7.5, 7 fits and has no decimals, while 9 is cut to 7.5 and
    // keeps its fraction.
    const Case cases[] = {
        {150, 100, "100"},          {100, 100, "100"}, {-20, 100, "0"},
        {2147483647, 5000, "5000"}, {7, 7.5f, "7"},    {9, 7.5f, "7.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        StatsScene s;
        s.fx.engine.store.WriteInt("LevelXP", c.xp);
        s.Build(c.max);
        EXPECT_EQ(s.stats->levelXpTXT->text, c.text);
    }
}

TEST(Statistics, MissingWidgetsAreSkipped) {
    test::SceneFixture fx;
    fx.engine.store.WriteInt("LevelXP", 10);
    fx.engine.store.WriteInt("TotalFailed", 4);
    Statistics* stats = nullptr;
    fx.Load([&](Scene& s) {
        // Only one text and the bar are wired; the experience text is missing.
        stats = s.CreateObject("Statistics")->AddComponent<Statistics>();
        stats->TotalFailed = s.CreateObject("Text")->AddComponent<Text>();
        stats->levelXP = s.CreateObject("Bar")->AddComponent<Slider>();
        stats->levelXP->maxValue = 100;
    });
    // Filling the panel again by hand must give the same values and still pass over the texts that
    // were not set.
    stats->LoadState();
    EXPECT_EQ(stats->TotalFailed->text, "4");
    EXPECT_EQ(stats->levelXP->value(), 10.f);
}

}  // namespace
}  // namespace bd
