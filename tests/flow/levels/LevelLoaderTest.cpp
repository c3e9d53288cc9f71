/*
 * Checks which level group the four loaders leave shown for a stored level number, and which
 * behaviour preset they select. LoaderScene builds the same small scene for whichever loader is
 * asked for, and the table runs each case through one load: write the number, build, then compare
 * the shown group, the preset and the log. The tests after the table call the loaders' own
 * operations once the scene is running.
 */
#include <gtest/gtest.h>

#include "flow/levels/LevelLoader.h"
#include "flow/levels/LevelLoaderCityParking.h"
#include "flow/levels/LevelLoaderStunts.h"
#include "flow/levels/SceneProbe.h"
#include "flow/levels/StuntsLevelLoader.h"
#include "platform/vehicle/BehaviourSwitch.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

enum class Loader { Parking, CityParking, Stunts, StuntsById };

// A loader with `groups` level groups, all shown as built, and the scene's behaviour switch
// left on preset 1 so an untouched preset shows.
struct LoaderScene {
    LevelGroupLoader* loader = nullptr;
    BehaviourSwitch* behaviour = nullptr;

    // Runs inside the scene's build function. The groups are added after the loader component, so
    // this relies on the loader not reading Levels until the build is done.
    void Build(Scene& s, Loader kind, int groups) {
        GameObject* o = s.CreateObject("Loader");
        switch (kind) {
            case Loader::Parking:
                loader = o->AddComponent<LevelLoader>();
                break;
            case Loader::CityParking:
                loader = o->AddComponent<LevelLoaderCityParking>();
                break;
            case Loader::Stunts:
                loader = o->AddComponent<LevelLoaderStunts>();
                break;
            case Loader::StuntsById:
                loader = o->AddComponent<StuntsLevelLoader>();
                break;
        }
        for (int i = 0; i < groups; ++i)
            loader->Levels.push_back(s.CreateObject("Group" + std::to_string(i), o));
        behaviour = s.CreateObject("Behaviour")->AddComponent<BehaviourSwitch>();
        behaviour->preset = 1;
    }
    // Gives the index of the one group whose own active flag is set, -1 if there is none and -2 if
    // there are several, so a loader that fails to hide the other groups cannot pass for one that
    // works.
    int ShownGroup() const {
        int shown = -1;
        for (std::size_t i = 0; i < loader->Levels.size(); ++i) {
            if (!loader->Levels[i]->activeSelf()) continue;
            if (shown >= 0) return -2;  // more than one
            shown = static_cast<int>(i);
        }
        return shown;
    }
};

// One load: the number stored under `key`, the number of groups built, and what must come of it. A
// null key stores nothing, which leaves the loader with its default.
struct LoadCase {
    const char* name;
    Loader loader;
    const char* key;
    int stored;
    int groups;
    int shown;  // -1: none
    int preset;
    const char* logLine;  // null: no line
};

// The cases sit at the edges of the group list: with 20 groups, 19 is the last valid number, while
// 20 and -1 hide every group and log one line. The parking and stunts loaders leave the preset at
// 1. The city loader sets it to 2 for level 12 and to 0 for the others, even for level 13 when no
// group matches.
const LoadCase kLoadCases[] = {
    {"ParkingFirst", Loader::Parking, "LevelID", 0, 20, 0, 1, nullptr},
    {"ParkingLast", Loader::Parking, "LevelID", 19, 20, 19, 1, nullptr},
    {"ParkingOnePast", Loader::Parking, "LevelID", 20, 20, -1, 1,
     "Level 20 has no group: 20 groups"},
    {"ParkingFarPast", Loader::Parking, "LevelID", 25, 20, -1, 1,
     "Level 25 has no group: 20 groups"},
    {"ParkingNegative", Loader::Parking, "LevelID", -1, 20, -1, 1,
     "Level -1 has no group: 20 groups"},
    {"ParkingNoGroups", Loader::Parking, "LevelID", 0, 0, -1, 1, "Level 0 has no group: 0 groups"},
    {"CityDriftArea", Loader::CityParking, "LevelIDCITY", 12, 13, 12, 2, nullptr},
    {"CityBeforeDrift", Loader::CityParking, "LevelIDCITY", 11, 13, 11, 0, nullptr},
    {"CityFirst", Loader::CityParking, "LevelIDCITY", 0, 13, 0, 0, nullptr},
    {"CityAfterDriftWithGroup", Loader::CityParking, "LevelIDCITY", 13, 14, 13, 0, nullptr},
    {"CityAfterDriftNoGroup", Loader::CityParking, "LevelIDCITY", 13, 13, -1, 0,
     "Level 13 has no group: 13 groups"},
    {"StuntsFromOwnKey", Loader::Stunts, "LevelStuntsID", 3, 5, 3, 1, nullptr},
    {"StuntsNothingStored", Loader::Stunts, nullptr, 0, 5, 0, 1, nullptr},
    {"StuntsPast", Loader::Stunts, "LevelStuntsID", 5, 5, -1, 1, "Level 5 has no group: 5 groups"},
    {"StuntsByLevelId", Loader::StuntsById, "LevelID", 4, 10, 4, 1, nullptr},
    {"StuntsByLevelIdPast", Loader::StuntsById, "LevelID", 10, 10, -1, 1,
     "Level 10 has no group: 10 groups"},
};

class LevelLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LevelLoadTest, ShowsExactlyTheStoredGroup) {
    const LoadCase& tc = GetParam();
    test::SceneFixture fx;
    if (tc.key) fx.engine.store.WriteInt(tc.key, tc.stored);
    // Marked before the load, so the lines compared below are those the load itself produced.
    auto from = fx.engine.log.Sequence();
    LoaderScene ls;
    fx.Load([&](Scene& s) { ls.Build(s, tc.loader, tc.groups); });
    EXPECT_EQ(ls.ShownGroup(), tc.shown);
    EXPECT_EQ(ls.behaviour->preset, tc.preset);
    auto lines = test::LogSince(fx.engine, from);
    if (tc.logLine) {
        // Must stop the test on a wrong count, since the next line reads the first entry.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], tc.logLine);
    } else {
        // The message is only evaluated when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(lines.empty()) << lines.front();
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Loaders, LevelLoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelLoaderOpsTest, CityParkingAddsTheCityGroupAndItsPreset) {
    struct Case {
        int city;
        int preset;
    };
    // Group 1 is already shown from LevelID. City 3 adds a second group, city 12 also selects the
    // drift preset, and city 1 names the group that is already shown, so just one stays visible.
    for (Case tc : {Case{3, 0}, Case{12, 2}, Case{1, 0}}) {
        SCOPED_TRACE(tc.city);
        test::SceneFixture fx;
        fx.engine.store.WriteInt("LevelID", 1);
        fx.engine.store.WriteInt("LevelIDCITY", tc.city);
        LoaderScene ls;
        fx.Load([&](Scene& s) { ls.Build(s, Loader::Parking, 20); });
        // The cast is valid because Build was asked for Loader::Parking; it has to change along
        // with that argument.
        auto& loader = static_cast<LevelLoader&>(*ls.loader);
        loader.CityParking();
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(loader.Levels[i]->activeSelf(), i == 1 || i == tc.city) << i;
        EXPECT_EQ(ls.behaviour->preset, tc.preset);
        // Set back to 0 because city 12 has already left the preset at 2, which would hide a
        // DriftMode that does nothing.
        ls.behaviour->preset = 0;
        loader.DriftMode();
        EXPECT_EQ(ls.behaviour->preset, 2);
    }
}

TEST(LevelLoaderOpsTest, CityLoaderDriftModeSelectsTheDriftPreset) {
    test::SceneFixture fx;
    fx.engine.store.WriteInt("LevelIDCITY", 4);
    LoaderScene ls;
    fx.Load([&](Scene& s) { ls.Build(s, Loader::CityParking, 13); });
    // Level 4 is not the drift area, so the preset starts at 0 and the 2 below can only come from
    // DriftMode. The shown group must stay as it was.
    ASSERT_EQ(ls.behaviour->preset, 0);
    static_cast<LevelLoaderCityParking&>(*ls.loader).DriftMode();
    EXPECT_EQ(ls.behaviour->preset, 2);
    EXPECT_EQ(ls.ShownGroup(), 4);
}

}  // namespace
}  // namespace bd
