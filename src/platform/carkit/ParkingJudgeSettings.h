#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bd {

class Describer;

// What a parking judge stores, shows and plays, given by the game: the kit knows no keys,
// texts or clips of its own. Keys formed per level take the level number last ("Star" + 3).
struct ParkingJudgeSettings {
    // Stored keys. An empty key is neither read nor written.
    std::string levelKey;         // the level being played
    std::string progressKey;      // the newest open level; passing it opens the next one
    std::string passedLevelsKey;  // advanced with progressKey
    std::string starKey;          // + level: stars of the result
    std::string bestMinutesKey;   // + level: minutes left at the best result
    std::string bestSecondsKey;   // + level: seconds left at the best result
    std::string totalPassedKey;   // judged results
    std::string totalFailedKey;   // failing hits and time-outs
    std::string totalCollisionsKey;
    std::string xpKey;     // awards are added here too
    std::string coinsKey;  // awards go here when no wallet pays them

    // Texts put before the numbers of the result panel.
    std::string awardPrefix;
    std::string bestTimePrefix;
    std::string currentTimePrefix;
    // Why the level failed, shown on the failed panel.
    std::string hitFailMessage;
    std::string timeFailMessage;

    // Clips played on the judge's sound source.
    std::string alarmClip;
    std::string successClip;
    std::string failureClip;

    // Award for 0, 1, 2 and 3 hits; stars are 3, 2, 1 and none.
    std::array<std::int32_t, 4> awards{3, 2, 1, 0};
    // The level fails when a hit takes the count above these.
    std::int32_t obstacleHitLimit = 2;
    std::int32_t parkedCarHitLimit = 3;
    float holdSeconds = 4.f;  // in the bay before the result is judged
    // The time limit, counted down; without one no time is kept.
    bool hasTimeLimit = true;
    std::int32_t limitMinutes = 0;
    float limitSeconds = 59.f;
};

// Lists every setting under its field name.
void DescribeSettings(Describer& d, ParkingJudgeSettings& s);

}  // namespace bd
