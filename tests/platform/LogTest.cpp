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
    for (const char* l : {"c", "d", "e", "f"}) log.Write(l);
    // Only the last three lines are kept; older ones are gone, not repeated.
    EXPECT_EQ(log.Since(cursor, &cursor), (std::vector<std::string>{"d", "e", "f"}));
    EXPECT_TRUE(log.Contains("f"));
    EXPECT_FALSE(log.Contains("a"));
}

}  // namespace
}  // namespace bd
