#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Every key the game keeps in the progress store, and how the formed ones are built. Read and
// write progress only through these names, so a key is spelled in one place.
//
// Formed keys join a fixed word and a decimal number (no separator, no leading zeros). The order
// is part of the key: "Car" + n and "Star" + i put the number last, n + "RimSize" and
// n + "bodyred" put it first. Car-scoped keys take the car number, level keys the level index.
//
// Readers compare with a marker for equality: a stored 2 in "Car" + n means not owned.
namespace bd::keys {

// Value markers.
inline constexpr std::int32_t kOwned = 3;     // "Car" + n, "FirstRun"
inline constexpr std::int32_t kOn = 3;        // the on/off settings
inline constexpr std::int32_t kOff = 0;       // the on/off settings
inline constexpr std::int32_t kUnlocked = 1;  // the mode locks
inline constexpr std::int32_t kSold = 1;      // "Pos" + k + "Buy"
inline constexpr std::int32_t kClaimed = 1;   // quest rewards, "Insta"
inline constexpr std::int32_t kAnswered = 1;  // "ConsentWindow", "NicknameWindow"
inline constexpr std::int32_t kMaxStars = 3;  // "Star" + i holds 0 to 3

inline std::string NumberFirst(std::int64_t n, std::string_view word) {
    return std::to_string(n) + std::string(word);
}
inline std::string NumberLast(std::string_view word, std::int64_t n) {
    return std::string(word) + std::to_string(n);
}

// First run: the garage's first start writes "Car0" = 3, "FirstRun" = 3, "CarsOpenedNum" = 1 and
// "CarChoose" = 0, in this order, then (the kit's step) "AmbientSound" = 3.
inline constexpr std::string_view kFirstRun = "FirstRun";
inline constexpr std::string_view kCarChoose = "CarChoose";  // no reader

// Cars and garage.
inline std::string Car(std::int64_t n) { return NumberLast("Car", n); }  // 3 = car n owned
inline constexpr std::string_view kCarsOpenedNum = "CarsOpenedNum";      // number of owned cars
inline constexpr std::string_view kCarID = "CarID";  // car shown in the garage, driven next
// The car last driven out of the garage: shown again when "CarID" names a locked car.
inline constexpr std::string_view kLastCarDriven = "LastCarDriven";
// 1 = shop position k sold.
inline std::string ShopPositionSold(std::int64_t k) { return NumberLast("Pos", k) + "Buy"; }

// Levels and modes.
inline constexpr std::string_view kLevelNum = "LevelNum";                  // level progress counter
inline std::string Star(std::int64_t i) { return NumberLast("Star", i); }  // 0 to 3 stars
inline constexpr std::string_view kLevelID = "LevelID";          // chosen parking/stunt level
inline constexpr std::string_view kLevelIDCITY = "LevelIDCITY";  // chosen city-parking level
inline constexpr std::string_view kLevelStuntsID = "LevelStuntsID";
inline constexpr std::string_view kParkourEasyLevelID = "ParkourEasyLevelID";  // chosen course
// Best remaining time on level i, split in minutes and seconds (floats).
inline std::string Minutes(std::int64_t i) { return NumberLast("Minutes", i); }
inline std::string Seconds(std::int64_t i) { return NumberLast("Seconds", i); }
inline constexpr std::string_view kStuntsLockStatus = "StuntsLockStatus";  // 1 = unlocked
inline constexpr std::string_view kCityLockStatus = "CityLockStatus";      // 1 = unlocked
inline constexpr std::string_view kLevelStuntsNum = "LevelStuntsNum";      // every stunt finish
// Word stems of the per-level families above, for components that take the stem as a setting.
inline constexpr std::string_view kStar = "Star";
inline constexpr std::string_view kMinutes = "Minutes";
inline constexpr std::string_view kSeconds = "Seconds";
// The other level kinds keep their own results beside the parking levels': the newest open
// level, stars + level and, for the timed parkour courses, the best (lowest) time + course.
inline constexpr std::string_view kStuntsLevelNum = "StuntsLevelNum";
inline constexpr std::string_view kStuntsStar = "StuntsStar";
inline constexpr std::string_view kCityLevelNum = "CityLevelNum";
inline constexpr std::string_view kCityStar = "CityStar";
inline constexpr std::string_view kParkourStar = "ParkourStar";
inline constexpr std::string_view kParkourMinutes = "ParkourMinutes";
inline constexpr std::string_view kParkourSeconds = "ParkourSeconds";

// Wallets. The wallets' keys are their settings storeKey and totalCupsKey; these are the
// defaults. The money wallet keeps its amount under "Coins", which the statistics panel shows.
inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kCups = "Cups";
inline constexpr std::string_view kPlayerCoins = "_COINS_";  // the player data record
inline constexpr std::int32_t kPlayerCoinsDefault = 10000;
inline constexpr std::string_view kSpinTickets = "SPIN_TICKETS";
inline constexpr std::int32_t kSpinTicketsDefault = 2;
// 1 = a rewarded cash prize waits to be paid (written from outside the game); 0 once paid.
inline constexpr std::string_view kRewardedAwarded = "RewardedAwarded";

// Customisation of car n. A colour picker's keys are its stem + channel + n ("CarColorCaliperR"
// + n) for the channels R, G, B, A (0 to 255 each), and stem + "Changed" + n = 1 once chosen.
inline constexpr std::string_view kBodyColour = "CarColor";
inline constexpr std::string_view kCaliperColour = "CarColorCaliper";
inline constexpr std::string_view kRimColour = "CarColorRims";
inline constexpr std::array<char, 4> kColourChannels{'R', 'G', 'B', 'A'};
inline std::string ColourChannel(std::string_view stem, char channel, std::int64_t car) {
    return NumberLast(std::string(stem) + channel, car);
}
inline std::string ColourChanged(std::string_view stem, std::int64_t car) {
    return NumberLast(std::string(stem) + "Changed", car);
}
// Body colour bought as a preset, one float per component (0 to 1).
inline std::string BodyRed(std::int64_t car) { return NumberFirst(car, "bodyred"); }
inline std::string BodyGreen(std::int64_t car) { return NumberFirst(car, "bodygreen"); }
inline std::string BodyBlue(std::int64_t car) { return NumberFirst(car, "bodyblue"); }
// Index of the body material, 0 to 7 (0 = the default material).
inline std::string CarMaterial(std::int64_t car) { return NumberLast("CarMaterial", car); }
inline std::string RimSize(std::int64_t car) { return NumberFirst(car, "RimSize"); }
inline constexpr std::int32_t kRimSizeDefault = 3;
inline std::string RimSelected(std::int64_t car) { return NumberFirst(car, "RimSelected"); }
// The decal shown on car n (0 = none) and the decals bought for it, one bit per decal index.
inline std::string CarVinyl(std::int64_t car) { return NumberLast("CarVinyl", car); }
inline std::string CarVinylsOwned(std::int64_t car) { return NumberLast("CarVinylsOwned", car); }

// Quests: 1 = the reward has been claimed. Each family by its goal, smallest first.
inline constexpr std::array<std::string_view, 4> kParkingQuests{"FiveParking", "TenParking",
                                                                "FifteenParking", "TwentyParking"};
inline constexpr std::array<std::string_view, 4> kStuntsQuests{"FiveStunts", "TenStunts",
                                                               "FifteenStunts", "TwentyStunts"};
inline constexpr std::array<std::string_view, 4> kSpeedQuests{"FiveSpeed", "TenSpeed",
                                                              "FifteenSpeed", "TwentySpeed"};
inline constexpr std::array<std::string_view, 3> kCarsQuests{"FourCars", "SevenCars", "TenCars"};
// 2 = the social page has been opened and the reward may be claimed; 1 = claimed.
inline constexpr std::string_view kInsta = "Insta";
inline constexpr std::int32_t kInstaOpened = 2;

// Rewards and timers.
// The spin wheel's time stamp as text; a missing key reads as now.
inline constexpr std::string_view kTimer = "TIMER_KEY";
// Running sum of the amounts of all claimed daily and timed rewards.
inline constexpr std::string_view kMyReward = "MY_REWARD_KEY";
// The rewards service's own data, under these prefixes: the daily sequence's last claim in
// kDailyRewards + "LastDay" (a local day number) and + "Day" (the day of the run claimed then),
// each timed prize's last claim in kTimedRewards + "Last" + its index (seconds, as text).
inline constexpr std::string_view kDailyRewards = "DailyRewards";
inline constexpr std::string_view kTimedRewards = "TimedRewards";

// Consent and profile.
inline constexpr std::string_view kGDPRConsent = "GDPRConsent";  // 0 = agreed, 1 = refused
inline constexpr std::int32_t kConsentAgreed = 0;
inline constexpr std::int32_t kConsentRefused = 1;
inline constexpr std::string_view kConsentWindow = "ConsentWindow";  // 1 = answered
inline constexpr std::string_view kNickname = "Nickname";
inline constexpr std::string_view kNicknameWindow = "NicknameWindow";  // 1 = closed

// Settings. The switches hold 3 = on, 0 = off; "colorGrading" starts with a lower-case c.
inline constexpr std::string_view kAmbientSound = "AmbientSound";
inline constexpr std::string_view kShaft = "Shaft";
inline constexpr std::string_view kColorGrading = "colorGrading";
inline constexpr std::string_view kShowFPS = "ShowFPS";
inline constexpr std::string_view kBloom = "Bloom";
inline constexpr std::string_view kVSync = "vSync";
inline constexpr std::string_view kQuality = "Quality";  // entry of the quality list
// 0 = off, 1 = 2 samples, 2 = 4 samples, 3 = 8 samples.
inline constexpr std::string_view kAntiAliasing = "AntiAliasing";
// On: the picture stays as set whatever the frame time (adaptive quality off).
inline constexpr std::string_view kFixedQuality = "FixedQuality";
inline constexpr std::string_view kTextureSampler = "TextureSampler";  // reduction level
inline constexpr std::string_view kControlType = "ControlType";        // control scheme 0 to 3
// The driving conditions chosen in the garage: weather 0 = sunny, 1 = rainy; time of day
// 0 = day, 1 = night. Any other stored number reads as the first.
inline constexpr std::string_view kWeather = "Weather";
inline constexpr std::string_view kTimeOfDay = "TimeOfDay";
inline constexpr std::int32_t kRainy = 1;
inline constexpr std::int32_t kNight = 1;

// Statistics and driving records.
inline constexpr std::string_view kPassedLevels = "PassedLevels";
inline constexpr std::string_view kTotalPassed = "TotalPassed";
inline constexpr std::string_view kTotalFailed = "TotalFailed";
inline constexpr std::string_view kTotalCollisions = "TotalCollisions";
inline constexpr std::string_view kLevelXP = "LevelXP";
inline constexpr std::string_view kTotalScores = "TotalScores";  // lifetime drift total
inline constexpr std::string_view kTraveledKilometers = "TraveledKilometers";  // float
// Speed-camera point k (1 to 4): the highest of its four stages passed, 0 to 4.
inline std::string SpeedCameraPoint(std::int64_t k) { return NumberLast("Point", k); }
inline constexpr std::string_view kSpeedPointNum = "SpeedPointNum";

}  // namespace bd::keys
