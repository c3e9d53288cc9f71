#include "platform/store/GameConfig.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <vector>

namespace bd {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct TextField {
    const char* name;
    std::string GameConfig::*member;
};
struct IntField {
    const char* name;
    int GameConfig::*member;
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
    for (char& c : fault) {
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    std::fprintf(stderr, "config: %s: %s%s\n", file.c_str(), fault.c_str(),
                 usingDefaults ? "; using the defaults for those values" : "");
}

// A value as it appears in the file, cut short for the error line.
std::string Shown(const json& v) {
    std::string s = v.dump(-1, ' ', false, json::error_handler_t::replace);
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

}  // namespace

std::string GameConfigToJson(const GameConfig& config) {
    json j = json::object();
    for (const auto& f : kTextFields) j[f.name] = config.*f.member;
    for (const auto& f : kIntFields) j[f.name] = config.*f.member;
    return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

GameConfig LoadGameConfig(const fs::path& file) {
    GameConfig config;
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (out) out << GameConfigToJson(config);
        out.close();
        if (out) {
            // It holds the analytics key: readable by the player only.
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ec);
        } else {
            std::fprintf(stderr, "config: %s: cannot write the default settings; using them\n",
                         file.c_str());
        }
        return config;
    }

    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in && status.type() != fs::file_type::directory) text << in.rdbuf();
    if (!in || status.type() == fs::file_type::directory || in.bad()) {
        Complain(file, "cannot be read; using the default settings", false);
        return config;
    }

    json j;
    try {
        j = json::parse(text.str());
    } catch (const json::exception& e) {
        Complain(file, std::string("not valid JSON (") + e.what() + "); using all defaults", false);
        return config;
    }
    if (!j.is_object()) {
        Complain(
            file,
            std::string("expected a JSON object, found ") + j.type_name() + "; using all defaults",
            false);
        return config;
    }

    std::vector<std::string> faults;
    for (const auto& f : kTextFields) {
        auto it = j.find(f.name);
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
        if (it->is_number_integer()) {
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
    if (!faults.empty()) {
        std::string all;
        for (const auto& f : faults) all += (all.empty() ? "" : "; ") + f;
        Complain(file, all, true);
    }
    return config;
}

}  // namespace bd
