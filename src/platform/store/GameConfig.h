#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// The game's own settings (store and web addresses, identifiers, the analytics key, the
// reachability check), kept in config.json in the data folder. The JSON keys are the field names.
struct GameConfig {
    std::string storePrefix = "market://details?id=";
    std::string rateId = "com.baydrive.game";
    std::string crossId = "com.baydrive.citydrive";
    std::string crossOneId = "com.baydrive.parkingpro";
    std::string crossTwoId = "com.baydrive.offroad";
    std::string policyUrl = "https://baydrive.example/privacy";
    std::string instaUrl = "https://social.example/baydrive";
    std::string analyticsKey = "bd-local-analytics-key";
    std::string reachabilityHost = "example.com";
    int reachabilityPort = 443;        // 1..65535
    int reachabilityTimeoutMs = 3000;  // 1..600000
};

// Reads `file`. When it is missing, the defaults are written to it (pretty JSON, mode 0600,
// replaced atomically) and returned. A file that is not a settings file (not valid JSON, not an
// object, nested deeper or larger than a settings file can be) is kept as
// `file`.bad-<YYYYmmdd-HHMMSS> and the defaults are written in its place; a value of the wrong
// type or out of range takes the default for that value. A FIFO, device or folder in its place
// is refused without reading it, and a symbolic link is read but never written through. Each
// fault, and a file that cannot be read or written, gives ONE line on stderr naming the file and
// the fault(s). Keys that are missing take their defaults silently; unknown keys are ignored.
// Never throws.
GameConfig LoadGameConfig(const std::filesystem::path& file);

// What the text of a config.json holds. `notSettings` says why it is no settings file at all
// (then `config` holds the defaults); otherwise `faults` lists each value that took its default.
struct GameConfigText {
    GameConfig config;
    std::string notSettings;
    std::vector<std::string> faults;
};
// The parse behind LoadGameConfig, without the file. Never throws.
GameConfigText ParseGameConfig(std::string_view text);

// The JSON text LoadGameConfig writes for `config` (pretty, two-space indent, trailing newline).
std::string GameConfigToJson(const GameConfig& config);

}  // namespace bd
