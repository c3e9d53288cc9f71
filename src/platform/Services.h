#pragma once

#include <filesystem>

#include "platform/services/AnalyticsClient.h"
#include "platform/services/GameClock.h"
#include "platform/services/Links.h"
#include "platform/services/ReachabilityChecker.h"
#include "platform/services/RewardsService.h"
#include "platform/store/GameConfig.h"

namespace bd {

// The platform services the game reaches beside the engine, one of each per running game.
struct Services {
    explicit Services(const std::filesystem::path& analyticsFile) : analytics(analyticsFile) {}

    GameConfig config;
    AnalyticsClient analytics;
    ReachabilityChecker reachability;
    Links links;
    GameClock clock;
    RewardsService rewards;
};

}  // namespace bd
