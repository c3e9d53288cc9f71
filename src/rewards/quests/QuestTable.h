#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "progress/StoreKeys.h"

namespace bd {

enum class QuestWallet { Money, Cups };

// One quest of the panel. The stem is both the claimed flag's key and the core of its widgets'
// names: the row stem + "G", the completion group "Completed" + stem + "G", the progress text
// "T" + stem + "G" and the claim button "ClaimT" + stem + "G".
struct QuestInfo {
    std::string_view stem;
    std::string_view counter;  // the progress counter's key; empty for the social-page quest
    const char* suffix;        // written after the counter in the progress text
    std::int32_t ready;        // ready once the counter reaches this
    std::int32_t reward;
    QuestWallet wallet;
    const char* claim;  // the claim operation
    const char* title;  // what the player reads in the row
    // Offered as soon as the counter is reached (tested every frame), not only from the next
    // start of the scene.
    bool everyFrame = false;
};

inline constexpr std::size_t kQuestCount = 16;

// clang-format off
// The three car quests need 3, 5 and 8 owned cars, whatever their keys say.
inline constexpr std::array<QuestInfo, kQuestCount> kQuests{{
    // stem                        counter              suffix ready reward wallet              claim operation            title
    {keys::kParkingQuests[0], keys::kLevelNum,       "/5",     5,   500, QuestWallet::Money, "ClaimFiveParking",        "Finish 5 levels"},
    {keys::kStuntsQuests[0],  keys::kLevelStuntsNum, "/5",     5,   500, QuestWallet::Money, "ClaimFiveStunts",         "Finish 5 stunt levels"},
    {keys::kSpeedQuests[0],   keys::kSpeedPointNum,  "/5",     5,   500, QuestWallet::Money, "ClaimFiveSpeedpoints",    "Pass 5 speed cameras"},
    {keys::kCarsQuests[0],    keys::kCarsOpenedNum,  "/3",     3,     3, QuestWallet::Cups,  "ClaimFourCars",           "Own 3 cars", true},
    {keys::kParkingQuests[1], keys::kLevelNum,       "/10",   10,    10, QuestWallet::Cups,  "ClaimTenParking",         "Finish 10 levels"},
    {keys::kStuntsQuests[1],  keys::kLevelStuntsNum, "/10",   10,    10, QuestWallet::Cups,  "ClaimTenStunts",          "Finish 10 stunt levels"},
    {keys::kSpeedQuests[1],   keys::kSpeedPointNum,  "/10",   10,    10, QuestWallet::Cups,  "ClaimTenSpeedpoints",     "Pass 10 speed cameras"},
    {keys::kCarsQuests[1],    keys::kCarsOpenedNum,  "/5",     5,    10, QuestWallet::Cups,  "ClaimSevenCars",          "Own 5 cars"},
    {keys::kParkingQuests[2], keys::kLevelNum,       "/15",   15,  2400, QuestWallet::Money, "ClaimFifteenParking",     "Finish 15 levels"},
    {keys::kStuntsQuests[2],  keys::kLevelStuntsNum, "/15",   15,    12, QuestWallet::Cups,  "ClaimFifteenStunts",      "Finish 15 stunt levels"},
    {keys::kSpeedQuests[2],   keys::kSpeedPointNum,  "/15",   15,    12, QuestWallet::Cups,  "ClaimFifteenSpeedpoints", "Pass 15 speed cameras"},
    {keys::kParkingQuests[3], keys::kLevelNum,       "/20",   20,    15, QuestWallet::Cups,  "ClaimTwentyParking",      "Finish 20 levels"},
    {keys::kStuntsQuests[3],  keys::kLevelStuntsNum, "/20",   20,  3000, QuestWallet::Money, "ClaimTwentyStunts",       "Finish 20 stunt levels"},
    {keys::kSpeedQuests[3],   keys::kSpeedPointNum,  "/20",   20,  3000, QuestWallet::Money, "ClaimTwentySpeedpoints",  "Pass 20 speed cameras"},
    {keys::kCarsQuests[2],    keys::kCarsOpenedNum,  "/8",     8,    15, QuestWallet::Cups,  "ClaimTenCars",            "Own 8 cars", true},
    {keys::kInsta,            {},                    "",       0,  1500, QuestWallet::Money, "ClaimInsta",              "Visit our page"},
}};
// clang-format on

// The social-page quest: its flag is 2 once its page was opened, 1 once claimed.
inline constexpr std::size_t kInstaQuest = kQuestCount - 1;

// The car quests' progress texts follow the count every frame.
constexpr bool IsCarQuest(const QuestInfo& q) { return q.counter == keys::kCarsOpenedNum; }

constexpr bool StemsAreUnique() {
    for (std::size_t i = 0; i < kQuests.size(); ++i)
        for (std::size_t j = i + 1; j < kQuests.size(); ++j)
            if (kQuests[i].stem == kQuests[j].stem) return false;
    return true;
}
static_assert(StemsAreUnique(), "every quest has its own flag key");
static_assert(kQuests[kInstaQuest].stem == keys::kInsta, "the social-page quest comes last");

}  // namespace bd
