/*
 * Checks the local analytics log, a file of one JSON object per line. Start writes the options and
 * opens the way for RecordEvent, which appends a line per event; an event that comes earlier is
 * dropped. The counters follow what was asked for, not what reached the disk, so they go on when
 * the file cannot be written. The tests read the file back from a temporary folder, and capture
 * stderr where a write is meant to fail.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsClient.h"
#include "platform/store/TempDir.h"

namespace bd {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::TempDir;

// Splits on the newline byte alone, so a raw newline inside a name would show up as an extra line.
std::vector<std::string> ReadLines(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

AnalyticsOptions GameOptions() { return AnalyticsOptions{true, true, "verbose", true, true}; }

TEST(AnalyticsClient, StartAppendsOneJsonLineWithTheOptions) {
    TempDir dir;
    const fs::path file = dir / "analytics.jsonl";
    AnalyticsClient client(file);
    EXPECT_FALSE(client.Started());
    client.Start(GameOptions(), "bd-local-analytics-key");
    EXPECT_TRUE(client.Started());
    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 1u);
    json j = json::parse(lines[0]);
    EXPECT_EQ(j["type"], "start");
    EXPECT_TRUE(j["time"].is_string());
    EXPECT_EQ(j["crashReporting"], true);
    EXPECT_EQ(j["clientLogging"], true);
    EXPECT_EQ(j["logLevel"], "verbose");
    EXPECT_EQ(j["coldStartMetric"], true);
    EXPECT_EQ(j["screenTimeMetric"], true);
    EXPECT_EQ(j["appKeyGiven"], true);
    // The log must be readable and writable by its owner only.
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(AnalyticsClient, TheKeyIsNeverWritten) {
    TempDir dir;
    const fs::path file = dir / "analytics.jsonl";
    // The tests below look for pieces of the key as well as the whole, so a shortened or masked
    // form would also be caught.
    const std::string key = "SECRET-app-key-5f3a9c";
    {
        // The inner scope destroys the client before the file is read, so anything written on the
        // way out is searched too.
        AnalyticsClient client(file);
        client.Start(GameOptions(), key);
        client.RecordEvent("LevelStarted");
        client.Start(GameOptions(), key);  // a later scene start
        EXPECT_EQ(client.StartCount(), 2u);
    }
    std::string all = ReadFile(file);
    EXPECT_EQ(all.find(key), std::string::npos) << all;
    EXPECT_EQ(all.find("SECRET"), std::string::npos) << all;
    EXPECT_EQ(all.find("5f3a9c"), std::string::npos) << all;
    // Two starts and one event: a second Start appends to the log and does not replace it.
    EXPECT_EQ(ReadLines(file).size(), 3u);
}

TEST(AnalyticsClient, EventsBeforeStartAreDropped) {
    TempDir dir;
    const fs::path file = dir / "analytics.jsonl";
    AnalyticsClient client(file);
    client.RecordEvent("Early");
    EXPECT_EQ(client.EventCount(), 0u);
    EXPECT_FALSE(fs::exists(file));
    client.Start(GameOptions(), "");
    client.RecordEvent("Late");
    EXPECT_EQ(client.EventCount(), 1u);
    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    // An empty key still starts the client; the log only tells whether one was given.
    EXPECT_EQ(json::parse(lines[0])["appKeyGiven"], false);
    json e = json::parse(lines[1]);
    EXPECT_EQ(e["type"], "event");
    EXPECT_EQ(e["name"], "Late");
    EXPECT_TRUE(e["time"].is_string());
}

TEST(AnalyticsClient, AwkwardNamesStillGiveValidJson) {
    TempDir dir;
    const fs::path file = dir / "analytics.jsonl";
    AnalyticsClient client(file);
    client.Start(GameOptions(), "k");
    // The name with a NUL needs its length spelled out (3 + 1 + 6 = 10), or the string would end
    // at the NUL. The last name looks like a start line itself and must stay a plain value.
    const std::vector<std::string> names = {
        "say \"hi\"",  "two\nlines",    "tab\tand\\backslash",          "",
        "caf\xc3\xa9", "bad \xff utf8", std::string("nul\0inside", 10), "{\"type\":\"start\"}"};
    for (const auto& n : names) client.RecordEvent(n);
    EXPECT_EQ(client.EventCount(), names.size());
    auto lines = ReadLines(file);
    // One line per name plus the start line, which holds only if newlines in names are escaped.
    ASSERT_EQ(lines.size(), names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        json e = json::parse(lines[i + 1]);  // throws on invalid JSON
        EXPECT_EQ(e["type"], "event");
        // A lone 0xff byte is not valid UTF-8 and JSON cannot carry it unchanged, so for that name
        // only the parse and the type are checked.
        if (names[i].find('\xff') == std::string::npos) {
            EXPECT_EQ(e["name"], names[i]);
        }
    }
}

TEST(AnalyticsClient, UnwritableFileIsReportedOnceAndIgnored) {
    TempDir dir;
    std::ofstream(dir / "plainfile") << "x";
    // A plain file stands where the folder should be, so opening the log fails even for root, whom
    // permission bits would not stop.
    AnalyticsClient client(dir / "plainfile" / "analytics.jsonl");
    testing::internal::CaptureStderr();
    client.Start(GameOptions(), "key");
    client.RecordEvent("A");
    client.RecordEvent("B");
    std::string err = testing::internal::GetCapturedStderr();
    // Three writes fail, but a single line of output is allowed, so that a bad path does not flood
    // the terminal.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.find("key\""), std::string::npos);
    EXPECT_TRUE(client.Started());
    EXPECT_EQ(client.EventCount(), 2u);
}

TEST(AnalyticsClient, ALinkInPlaceOfTheFileIsNotWrittenThrough) {
    TempDir dir;
    std::ofstream(dir / "other.txt") << "theirs\n";
    fs::create_symlink(dir / "other.txt", dir / "analytics.jsonl");
    AnalyticsClient client(dir / "analytics.jsonl");
    testing::internal::CaptureStderr();
    client.Start(GameOptions(), "key");
    client.RecordEvent("A");
    std::string err = testing::internal::GetCapturedStderr();
    // The link's target must keep its content; the refusal is reported like any other failed
    // write.
    EXPECT_EQ(ReadFile(dir / "other.txt"), "theirs\n");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(AnalyticsClient, EmptyPathCountsSilently) {
    // Braces are needed: with parentheses this line would declare a function.
    AnalyticsClient client{std::filesystem::path()};
    testing::internal::CaptureStderr();
    client.Start(GameOptions(), "key");
    client.RecordEvent("A");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(client.EventCount(), 1u);
}

}  // namespace
}  // namespace bd
