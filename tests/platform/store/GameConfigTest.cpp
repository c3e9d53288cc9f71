/*
 * Drives LoadGameConfig against real files and checks both the settings it returns and what it
 * leaves on disk. Each test builds its own TempDir, puts something (or nothing) at config.json,
 * loads it, and compares the result with the literals in ExpectDefaults or with the values it
 * wrote. Where messages matter, stderr is captured around the load and read back before the next
 * capture starts, since GoogleTest allows one stderr capture at a time. KeptAside then tells
 * whether a rejected file was preserved under another name or left alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/store/GameConfig.h"
#include "platform/store/TempDir.h"

namespace bd {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Counts newline characters, so a message without its final newline counts as 0 and fails a check
// for one line.
std::size_t Lines(const std::string& s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// The values are spelled out instead of being compared with GameConfig{}, so changing a default in
// the struct fails here until this list is changed too. EXPECT rather than ASSERT lets one run
// show every field that differs.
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
    // A missing file is an ordinary first start, not a fault, so nothing may be printed.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ExpectDefaults(c);
    // ASSERT stops the test here, because the permission, text and parse checks below need the
    // file.
    ASSERT_TRUE(fs::exists(file));
    // Masking with perms::all leaves out special values such as perms::unknown. The comparison is
    // exact, so any bit for group or others fails it.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    std::string text = ReadFile(file);
    // The leading newline and two spaces pin the layout: each key on an indented line of its own,
    // easy to edit by hand.
    EXPECT_NE(text.find("\n  \"rateId\": \"com.baydrive.game\""), std::string::npos) << text;
    auto j = nlohmann::json::parse(text);
    // One key for each of the eleven fields in ExpectDefaults; a new setting has to be added in
    // both places.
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
    // Four known keys and an unknown one holding an array: the extra key must not make the load
    // reject the rest.
    WriteFile(file, R"({"rateId": "org.example.mine", "reachabilityHost": "127.0.0.1",
                        "reachabilityPort": 8080, "reachabilityTimeoutMs": 250, "extra": [1,2]})");
    GameConfig c = LoadGameConfig(file);
    EXPECT_EQ(c.rateId, "org.example.mine");
    EXPECT_EQ(c.reachabilityHost, "127.0.0.1");
    EXPECT_EQ(c.reachabilityPort, 8080);
    EXPECT_EQ(c.reachabilityTimeoutMs, 250);
    EXPECT_EQ(c.crossId, "com.baydrive.citydrive");  // missing: default, silently
}

// Files kept aside by LoadGameConfig ("config.json.bad-<time>").
std::vector<fs::path> KeptAside(const fs::path& dir) {
    // rfind with position 0 can match only at the start of the name, which makes it a prefix test.
    // The order of the result is whatever the directory gives, so callers use it only for none or
    // one.
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("config.json.bad-", 0) == 0)
            kept.push_back(e.path());
    return kept;
}

TEST(GameConfig, AFileThatIsNoSettingsFileIsKeptAsideAndTheDefaultsWritten) {
    // A first start killed while writing used to leave an empty file that was never repaired;
    // a file nested 50,000 deep overflowed the stack at every start.
    struct Case {
        const char* name;
        std::string text;
        // A part of the message that has to appear, which tells apart the reasons for rejecting a
        // file.
        const char* fault;
    };
    // The sizes are chosen so that one limit trips at a time. "deep" has 100,000 brackets, over
    // the 65,536 bytes of 64 KiB, so its size is reported and not its nesting. "nested" is tiny,
    // but 16 arrays inside the outer object make 17 levels. "large" is flat, with 70 * 1024 =
    // 71,680 letters.
    const std::vector<Case> cases = {
        {"broken", "{\"rateId\": \"x\",\n \"reachabilityPort\": }", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"array", "[1, 2, 3]", "expected a JSON object, found array"},
        {"string", "\"just a string\"", "expected a JSON object, found string"},
        {"garbage", "\xff\xfe garbage", "not valid JSON"},
        {"deep", "{\"storePrefix\": " + std::string(50000, '[') + std::string(50000, ']') + "}",
         "larger than 64 KiB"},
        {"nested", "{\"storePrefix\": " + std::string(16, '[') + std::string(16, ']') + "}",
         "nested deeper than 16 levels"},
        {"large", "{\"rateId\": \"" + std::string(70 * 1024, 'x') + "\"}", "larger than 64 KiB"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that the count of one kept file below cannot include a
        // copy from an earlier case.
        TempDir dir;
        const fs::path file = dir / "config.json";
        WriteFile(file, c.text);
        testing::internal::CaptureStderr();
        GameConfig config = LoadGameConfig(file);
        std::string err = testing::internal::GetCapturedStderr();
        ExpectDefaults(config);
        // Path, reason and outcome share a single line, even for "broken", whose text has a
        // newline in it.
        EXPECT_EQ(Lines(err), 1u) << c.name << ": " << err;
        EXPECT_NE(err.find(file.string()), std::string::npos) << err;
        EXPECT_NE(err.find(c.fault), std::string::npos) << c.name << ": " << err;
        EXPECT_NE(err.find("wrote the default settings"), std::string::npos) << err;
        auto kept = KeptAside(dir.Path());
        // kept[0] is read next, so an empty list must end the test here.
        ASSERT_EQ(kept.size(), 1u) << c.name;
        // The copy must match byte for byte, including the bytes of "garbage" that are not valid
        // UTF-8.
        EXPECT_EQ(ReadFile(kept[0]), c.text) << c.name;
        EXPECT_NE(err.find(kept[0].string()), std::string::npos) << err;
        // The defaults are back, owner-only, and read without a complaint next time.
        EXPECT_EQ(ReadFile(file), GameConfigToJson(GameConfig{})) << c.name;
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        testing::internal::CaptureStderr();
        ExpectDefaults(LoadGameConfig(file));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
    }
}

TEST(GameConfig, NothingButTheFileItselfIsLeftBehind) {
    TempDir dir;
    // The returned settings don't matter here, only what the first write leaves in the folder.
    LoadGameConfig(dir / "config.json");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path())) names.push_back(e.path().filename());
    // Comparing the whole list catches a leftover temporary file as well as a kept-aside copy.
    EXPECT_EQ(names, std::vector<std::string>{"config.json"});
}

TEST(GameConfig, ADeviceOrFifoInItsPlaceIsRefusedWithoutReadingIt) {
    // Reading /dev/zero ran until memory ran out; opening a FIFO waited for a writer forever.
    TempDir dir;
    const fs::path file = dir / "config.json";
    // Mode 0600 lets the owner open it, so permissions cannot be the reason for the refusal. No
    // writer ever comes: a load that opened it for blocking reads would hang this test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    ExpectDefaults(LoadGameConfig(file));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "config: " + file.string() + ": is not a regular file; using the default settings\n");
    // create_symlink throws when the name is taken, so the FIFO has to go first.
    fs::remove(file);
    // The link leads to a device, so the check has to judge what the link points to, not the link
    // itself.
    fs::create_symlink("/dev/zero", file);
    testing::internal::CaptureStderr();
    ExpectDefaults(LoadGameConfig(file));
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "config: " + file.string() + ": is not a regular file; using the default settings\n");
    // Refusing means leaving the entry in place: neither moved aside nor replaced by a file of
    // defaults.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_TRUE(KeptAside(dir.Path()).empty());
}

TEST(GameConfig, ASymbolicLinkIsReadButNeverWrittenThrough) {
    TempDir dir;
    const fs::path file = dir / "config.json";
    const fs::path target = dir / "elsewhere.json";
    // A link to nowhere: the defaults are used, and no file appears at the link's target.
    fs::create_symlink(target, file);
    testing::internal::CaptureStderr();
    ExpectDefaults(LoadGameConfig(file));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1u) << err;
    EXPECT_NE(err.find("symbolic link"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(target));
    // A link to the player's own settings: read.
    WriteFile(target, R"({"rateId": "org.example.linked"})");
    EXPECT_EQ(LoadGameConfig(file).rateId, "org.example.linked");
    // A link to a broken file: reported, both left as they are.
    WriteFile(target, "{oops");
    testing::internal::CaptureStderr();
    ExpectDefaults(LoadGameConfig(file));
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1u) << err;
    EXPECT_NE(err.find("symbolic link, left as it is"), std::string::npos) << err;
    // Renaming the link or writing defaults over it would cut the player's settings off from their
    // place, so link and target must both survive.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadFile(target), "{oops");
    EXPECT_TRUE(KeptAside(dir.Path()).empty());
}

TEST(GameConfig, WrongTypesFallBackPerValueWithOneLine) {
    TempDir dir;
    const fs::path file = dir / "config.json";
    // Four faults of different sorts: a number for a string, a string for a number, a fraction for
    // an integer, and null. The two good values among them must still be used.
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
    // Only faulty settings are named; a good one in the message would mislead the player.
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
    // Both are integers, so the type check passes and only the range is at fault: 70000 is above
    // 65535, the highest port, and a timeout cannot be negative. Two faults still give one line.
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
    // The parent is a regular file, so the path can be neither read nor created. Unlike permission
    // bits, this holds for root too.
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
    // A folder exists under the name but cannot be read as a file; the load must still return
    // usable settings and complain once.
    fs::create_directory(file);
    testing::internal::CaptureStderr();
    GameConfig c = LoadGameConfig(file);
    std::string err = testing::internal::GetCapturedStderr();
    ExpectDefaults(c);
    EXPECT_EQ(Lines(err), 1u) << err;
}

}  // namespace
}  // namespace bd
