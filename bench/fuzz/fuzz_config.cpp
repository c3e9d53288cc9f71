// Fuzz target: the parse of config.json. Whatever the text, the parse returns (no crash, no
// exception), and a text it accepts as settings gives values within their ranges.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/store/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    bd::GameConfigText parsed = bd::ParseGameConfig(text);
    const bd::GameConfig& c = parsed.config;
    if (c.reachabilityPort < 1 || c.reachabilityPort > 65535) std::abort();
    if (c.reachabilityTimeoutMs < 1 || c.reachabilityTimeoutMs > 600000) std::abort();
    if (!parsed.notSettings.empty() && !parsed.faults.empty()) std::abort();
    // What the game writes back must read back the same.
    bd::GameConfigText again = bd::ParseGameConfig(bd::GameConfigToJson(c));
    if (!again.notSettings.empty() || !again.faults.empty()) std::abort();
    if (again.config.reachabilityPort != c.reachabilityPort ||
        again.config.storePrefix != c.storePrefix || again.config.analyticsKey != c.analyticsKey)
        std::abort();
    return 0;
}
