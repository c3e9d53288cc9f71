/*
 * Checks a log that keeps a limited number of lines, and the cursor with which a reader picks up
 * where it left off. Since returns the kept lines after the given position and stores the new
 * position for the next call.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"

namespace bd {
namespace {

TEST(Log, SinceReturnsOnlyNewLinesAndSurvivesWrapAround) {
    Log log(3);
    std::uint64_t cursor = 0;
    log.Write("a");
    log.Write("b");
    EXPECT_EQ(log.Since(cursor, &cursor), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(log.Since(cursor, &cursor).empty());
    // The cursor stands at 2 and six lines will have been written in all. With room for three, "c"
    // is dropped before it was read, so the reader resumes at "d".
    for (const char* l : {"c", "d", "e", "f"}) log.Write(l);
    // Only the last three lines are kept; older ones are gone, not repeated.
    EXPECT_EQ(log.Since(cursor, &cursor), (std::vector<std::string>{"d", "e", "f"}));
    EXPECT_TRUE(log.Contains("f"));
    EXPECT_FALSE(log.Contains("a"));
}

TEST(Log, DetailLinesAreKeptForEveryReaderButASummaryCanLeaveThemOut) {
    Log log;
    std::uint64_t cursor = 0;
    log.Write("Level 2 loaded");
    log.Write("DisplayUpdated500", LogLevel::Detail);
    log.Write("Internet is Available");
    EXPECT_EQ(log.Since(0), (std::vector<std::string>{"Level 2 loaded", "DisplayUpdated500",
                                                      "Internet is Available"}));
    EXPECT_EQ(log.Since(0, &cursor, LogLevel::Info),
              (std::vector<std::string>{"Level 2 loaded", "Internet is Available"}));
    EXPECT_EQ(cursor, 3u) << "the cursor passes the left-out lines too";
    EXPECT_TRUE(log.Contains("DisplayUpdated500"));
}

}  // namespace
}  // namespace bd
