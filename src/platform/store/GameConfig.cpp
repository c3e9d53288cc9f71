/*
 * Loads the settings file over a GameConfig that starts out with its defaults, and writes a
 * default file when there is none. LoadGameConfig reads the text, and ParseGameConfig judges it
 * without touching the disk. A text that is no settings file at all goes to ReplaceBroken, which
 * moves the file away before new defaults are written. Single wrong values only cause a complaint,
 * and the file stays as it is. Faults go to stderr, and the caller still gets a GameConfig.
 */
#include "platform/store/GameConfig.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/store/SafeFile.h"

namespace bd {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A row ties a JSON key to its member. Reader and writer loop over the same tables, so a key added
// to one is both written and read.
struct TextField {
    const char* name;
    std::string GameConfig::*member;
};
struct IntField {
    const char* name;
    int GameConfig::*member;
    // Both ends are inclusive; they are checked on reading, not by GameConfigToJson.
    int min, max;
};

constexpr TextField kTextFields[] = {
    {"storePrefix", &GameConfig::storePrefix},
    {"rateId", &GameConfig::rateId},
    {"crossId", &GameConfig::crossId},
    {"crossOneId", &GameConfig::crossOneId},
    {"crossTwoId", &GameConfig::crossTwoId},
    {"policyUrl", &GameConfig::policyUrl},
    {"instaUrl", &GameConfig::instaUrl},
    {"analyticsKey", &GameConfig::analyticsKey},
    {"reachabilityHost", &GameConfig::reachabilityHost},
};
constexpr IntField kIntFields[] = {
    {"reachabilityPort", &GameConfig::reachabilityPort, 1, 65535},
    {"reachabilityTimeoutMs", &GameConfig::reachabilityTimeoutMs, 1, 600000},
};

void Complain(const fs::path& file, std::string fault, bool usingDefaults) {
    // The fault may quote the file or the parser, so control characters become spaces and the
    // message keeps to one line.
    for (char& c : fault) {
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    std::fprintf(stderr, "config: %s: %s%s\n", file.c_str(), fault.c_str(),
                 usingDefaults ? "; using the defaults for those values" : "");
}

// A value as it appears in the file, cut short for the error line.
std::string Shown(const json& v) {
    std::string s = v.dump(-1, ' ', false, json::error_handler_t::replace);
    // 37 characters and three dots make 40, so the result is never longer than the limit: 40 are
    // shown whole, 41 are cut.
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

}  // namespace

std::string GameConfigToJson(const GameConfig& config) {
    json j = json::object();
    for (const auto& f : kTextFields) j[f.name] = config.*f.member;
    for (const auto& f : kIntFields) j[f.name] = config.*f.member;
    // With `replace`, bytes that are not valid UTF-8 become a replacement character; the default
    // handler would throw.
    return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

namespace {

// Larger than any settings file we write, small enough to read at every start.
constexpr std::size_t kMaxConfigBytes = 64 * 1024;
// Ours is one object of plain values; nothing deeper is a settings file.
constexpr int kMaxConfigDepth = 16;

std::string TooLargeFault() {
    return "larger than " + std::to_string(kMaxConfigBytes / 1024) + " KiB, not a settings file";
}

// The deepest nesting of arrays and objects in `text`, counted outside strings; stops counting
// at `limit` + 1, so a crafted file costs one pass and no recursion.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    // Brackets inside strings do not count: {"a":"[["} has depth 1. `escaped` covers just the one
    // character after a backslash, so an escaped quote does not end the string, but a quote after
    // an escaped backslash does.
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // With a limit of 16, the 17th open bracket gives 17 and ends the scan, which is all
            // the caller's comparison needs.
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

void WriteDefaults(const fs::path& file, const GameConfig& config, const std::string& before) {
    std::string why;
    // It holds the analytics key: readable by the player only.
    if (WriteFileAtomically(file, GameConfigToJson(config), 0600, why)) {
        // An empty `before` means there was no file: a first start writes the defaults without a
        // message.
        if (!before.empty()) Complain(file, before + "; wrote the default settings", false);
        return;
    }
    Complain(file,
             (before.empty() ? std::string() : before + "; ") +
                 "cannot write the default settings (" + why + "); using them",
             false);
}

// A file that is not a settings file at all: kept aside for the player, and the defaults
// written in its place. A symbolic link is neither moved nor written through.
void ReplaceBroken(const fs::path& file, const GameConfig& config, const std::string& fault) {
    struct stat st {};
    // lstat describes the link itself; stat would follow it, and S_ISLNK could not be true.
    if (::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        Complain(file, fault + "; it is a symbolic link, left as it is; using the default settings",
                 false);
        return;
    }
    std::string keptAs, why;
    // The rename must succeed first, since WriteDefaults would otherwise replace the player's only
    // copy.
    if (!RenameAside(file, ".bad-" + FileTimeStamp(), keptAs, why)) {
        Complain(file, fault + "; cannot keep it aside (" + why + "); using the default settings",
                 false);
        return;
    }
    WriteDefaults(file, config, fault + "; kept it as " + keptAs);
}

}  // namespace

GameConfig LoadGameConfig(const fs::path& file) {
    GameConfig config;
    std::string text, why;
    // Only Ok goes on to the parse; the other cases return `config`, which still holds the
    // defaults.
    switch (ReadSmallFile(file, kMaxConfigBytes, text, why)) {
        case ReadResult::Ok:
            break;
        case ReadResult::Missing: {
            struct stat st {};
            if (::lstat(file.c_str(), &st) == 0) {  // a link to nowhere: not written through
                Complain(file, "is a symbolic link to a missing file; using the default settings",
                         false);
                return config;
            }
            WriteDefaults(file, config, "");
            return config;
        }
        case ReadResult::NotRegular:
            Complain(file, "is not a regular file; using the default settings", false);
            return config;
        case ReadResult::TooLarge:
            ReplaceBroken(file, config, TooLargeFault());
            return config;
        case ReadResult::Failed:
            Complain(file, "cannot be read (" + why + "); using the default settings", false);
            return config;
    }

    GameConfigText parsed = ParseGameConfig(text);
    if (!parsed.notSettings.empty()) {
        ReplaceBroken(file, config, parsed.notSettings);
        return config;
    }
    // Values without a fault are kept: with a good host and a bad port, the file's host is used
    // and the port stays at its default.
    if (!parsed.faults.empty()) {
        std::string all;
        for (const auto& f : parsed.faults) all += (all.empty() ? "" : "; ") + f;
        Complain(file, all, true);
    }
    return parsed.config;
}

GameConfigText ParseGameConfig(std::string_view text) {
    GameConfigText out;
    GameConfig& config = out.config;
    // LoadGameConfig already limits what it reads; this holds callers that pass a text directly to
    // the same size.
    if (text.size() > kMaxConfigBytes) {
        out.notSettings = TooLargeFault();
        return out;
    }
    // Checked before the parse, so that deep nesting does not reach json::parse.
    if (NestingDepth(text, kMaxConfigDepth) > kMaxConfigDepth) {
        out.notSettings = "nested deeper than " + std::to_string(kMaxConfigDepth) +
                          " levels, not a settings file";
        return out;
    }
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {
        out.notSettings = std::string("not valid JSON (") + e.what() + ")";
        return out;
    }
    if (!j.is_object()) {
        out.notSettings = std::string("expected a JSON object, found ") + j.type_name();
        return out;
    }

    std::vector<std::string>& faults = out.faults;
    for (const auto& f : kTextFields) {
        auto it = j.find(f.name);
        // An absent key is no fault: the member keeps its default. Keys that are in neither table
        // are ignored.
        if (it == j.end()) continue;
        if (it->is_string()) {
            config.*f.member = it->get<std::string>();
        } else {
            faults.push_back(std::string(f.name) + " should be a string, found " + Shown(*it));
        }
    }
    for (const auto& f : kIntFields) {
        auto it = j.find(f.name);
        if (it == j.end()) continue;
        // 443 passes, but 443.0 is parsed as a floating-point number and refused, as is the string
        // "443".
        if (it->is_number_integer()) {
            // Large unsigned values are limited to 2^62 before the cast, which could otherwise
            // turn them negative: 18446744073709551615 becomes 2^62 and then fails the range
            // check.
            long long v = it->is_number_unsigned()
                              ? static_cast<long long>(std::min<unsigned long long>(
                                    it->get<unsigned long long>(), 1ull << 62))
                              : it->get<long long>();
            if (v >= f.min && v <= f.max) {
                config.*f.member = static_cast<int>(v);
            } else {
                faults.push_back(std::string(f.name) + " is out of range (" +
                                 std::to_string(f.min) + ".." + std::to_string(f.max) + ")");
            }
        } else {
            faults.push_back(std::string(f.name) + " should be an integer, found " + Shown(*it));
        }
    }
    return out;
}

}  // namespace bd
