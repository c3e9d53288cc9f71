#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/store/GameConfig.h"
#include "platform/store/TempDir.h"

namespace bd {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

void WriteFile(const fs::path& p, const std::string& content) {
    std::ofstream(p, std::ios::binary) << content;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t Lines(const std::string& s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

void ExpectDefaults(const GameConfig& c) {
    EXPECT_EQ(c.storePrefix, "market://details?id=");
    EXPECT_EQ(c.rateId, "com.baydrive.game");
    EXPECT_EQ(c.crossId, "com.baydrive.citydrive");
    EXPECT_EQ(c.crossOneId, "com.baydrive.parkingpro");
    EXPECT_EQ(c.crossTwoId, "com.baydrive.offroad");
    EXPECT_EQ(c.policyUrl, "https://baydrive.example/privacy");
    EXPECT_EQ(c.instaUrl, "https://social.example/baydrive");
    EXPECT_EQ(c.analyticsKey, "bd-local-analytics-key");
    EXPECT_EQ(c.reachabilityHost, "example.com");
    EXPECT_EQ(c.reachabilityPort, 443);
    EXPECT_EQ(c.reachabilityTimeoutMs, 3000);
}

TEST(GameConfig, MissingFileIsWrittenWithTheDefaults) {
    TempDir dir;
    const fs::path file = dir / "config.json";
    testing::internal::CaptureStderr();
    GameConfig c = LoadGameConfig(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ExpectDefaults(c);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    std::string text = ReadFile(file);
    EXPECT_NE(text.find("\n  \"rateId\": \"com.baydrive.game\""), std::string::npos) << text;
    auto j = nlohmann::json::parse(text);
    EXPECT_EQ(j.size(), 11u);
    EXPECT_EQ(j["reachabilityPort"], 443);
    EXPECT_EQ(j["storePrefix"], "market://details?id=");
    // Reading the written file again gives the same settings and no complaint.
    testing::internal::CaptureStderr();
    ExpectDefaults(LoadGameConfig(file));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(GameConfig, ValuesInTheFileAreUsed) {
    TempDir dir;
    const fs::path file = dir / "config.json";
    WriteFile(file, R"({"rateId": "org.example.mine", "reachabilityHost": "127.0.0.1",
                        "reachabilityPort": 8080, "reachabilityTimeoutMs": 250, "extra": [1,2]})");
    GameConfig c = LoadGameConfig(file);
    EXPECT_EQ(c.rateId, "org.example.mine");
    EXPECT_EQ(c.reachabilityHost, "127.0.0.1");
    EXPECT_EQ(c.reachabilityPort, 8080);
    EXPECT_EQ(c.reachabilityTimeoutMs, 250);
    EXPECT_EQ(c.crossId, "com.baydrive.citydrive");  // missing: default, silently
}

TEST(GameConfig, MalformedJsonGivesDefaultsAndOneLine) {
    TempDir dir;
    const fs::path file = dir / "config.json";
    const std::string broken = "{\"rateId\": \"x\",\n \"reachabilityPort\": }";
    WriteFile(file, broken);
    testing::internal::CaptureStderr();
    GameConfig c = LoadGameConfig(file);
    std::string err = testing::internal::GetCapturedStderr();
    ExpectDefaults(c);
    EXPECT_EQ(Lines(err), 1u) << err;
    EXPECT_NE(err.find(file.string()), std::string::npos) << err;
    EXPECT_NE(err.find("not valid JSON"), std::string::npos) << err;
    EXPECT_EQ(ReadFile(file), broken);  // left for the player to fix
}

TEST(GameConfig, EmptyFileAndNonObjectGiveDefaults) {
    TempDir dir;
    const fs::path file = dir / "config.json";
    for (const char* text : {"", "[1, 2, 3]", "\"just a string\"", "\xff\xfe garbage"}) {
        WriteFile(file, text);
        testing::internal::CaptureStderr();
        GameConfig c = LoadGameConfig(file);
        std::string err = testing::internal::GetCapturedStderr();
        ExpectDefaults(c);
        EXPECT_EQ(Lines(err), 1u) << text << ": " << err;
    }
}

TEST(GameConfig, WrongTypesFallBackPerValueWithOneLine) {
    TempDir dir;
    const fs::path file = dir / "config.json";
    WriteFile(file,
              R"({"rateId": 12, "policyUrl": "https://example.org/p", "reachabilityPort": "443",
                        "reachabilityTimeoutMs": 2.5, "analyticsKey": null, "crossId": "ok.id"})");
    testing::internal::CaptureStderr();
    GameConfig c = LoadGameConfig(file);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1u) << err;
    EXPECT_NE(err.find(file.string()), std::string::npos);
    for (const char* name : {"rateId", "reachabilityPort", "reachabilityTimeoutMs", "analyticsKey"})
        EXPECT_NE(err.find(name), std::string::npos) << name << ": " << err;
    EXPECT_EQ(err.find("policyUrl"), std::string::npos) << err;
    EXPECT_EQ(c.rateId, "com.baydrive.game");
    EXPECT_EQ(c.reachabilityPort, 443);
    EXPECT_EQ(c.reachabilityTimeoutMs, 3000);
    EXPECT_EQ(c.analyticsKey, "bd-local-analytics-key");
    EXPECT_EQ(c.policyUrl, "https://example.org/p");
    EXPECT_EQ(c.crossId, "ok.id");
}

TEST(GameConfig, OutOfRangeNumbersFallBack) {
    TempDir dir;
    const fs::path file = dir / "config.json";
    WriteFile(file, R"({"reachabilityPort": 70000, "reachabilityTimeoutMs": -5})");
    testing::internal::CaptureStderr();
    GameConfig c = LoadGameConfig(file);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1u) << err;
    EXPECT_NE(err.find("out of range"), std::string::npos) << err;
    EXPECT_EQ(c.reachabilityPort, 443);
    EXPECT_EQ(c.reachabilityTimeoutMs, 3000);
}

TEST(GameConfig, UnwritableLocationGivesDefaultsAndOneLine) {
    TempDir dir;
    WriteFile(dir / "plainfile", "x");
    const fs::path file = dir / "plainfile" / "config.json";
    testing::internal::CaptureStderr();
    GameConfig c = LoadGameConfig(file);
    std::string err = testing::internal::GetCapturedStderr();
    ExpectDefaults(c);
    EXPECT_EQ(Lines(err), 1u) << err;
    EXPECT_NE(err.find(file.string()), std::string::npos) << err;
}

TEST(GameConfig, FolderInPlaceOfTheFileGivesDefaults) {
    TempDir dir;
    const fs::path file = dir / "config.json";
    fs::create_directory(file);
    testing::internal::CaptureStderr();
    GameConfig c = LoadGameConfig(file);
    std::string err = testing::internal::GetCapturedStderr();
    ExpectDefaults(c);
    EXPECT_EQ(Lines(err), 1u) << err;
}

}  // namespace
}  // namespace bd
