// The store's memory: which keys a commit writes, what a failed commit leaves pending, and how a
// file's values meet pending writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/store/StoreCache.h"

namespace bd {
namespace {

// What the next commit writes, taken out of the cache as the store hands it to its writer.
StoreCache::Changes Take(StoreCache& c) {
    // Taking also empties the pending set, so a test that drops the result stands for a commit
    // that succeeded.
    StoreCache::Changes out;
    c.TakePending(out);
    return out;
}

// Pass `sorted` where the order of the changes is not part of what the test promises.
std::vector<std::string> KeysOf(const StoreCache::Changes& changes, bool sorted = false) {
    std::vector<std::string> keys;
    for (const auto& change : changes.values) keys.push_back(change.first);
    if (sorted) std::sort(keys.begin(), keys.end());
    return keys;
}

TEST(StoreCache, ACommitWritesEachChangedKeyOnceInTheOrderFirstWritten) {
    StoreCache c;
    EXPECT_TRUE(c.Write("b", 1));
    EXPECT_TRUE(c.Write("a", 2));
    // Rewriting a pending key keeps its first place but takes the new value: b=1, a=2, b=3 commits
    // as b=3, a=2.
    EXPECT_TRUE(c.Write("b", 3));
    EXPECT_EQ(c.PendingCount(), 2u);
    const StoreCache::Changes first = Take(c);
    EXPECT_FALSE(first.erase);
    EXPECT_EQ(KeysOf(first), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(first.values[0].second, StoreCache::Value(3)) << "the value last written";
    EXPECT_EQ(c.PendingCount(), 0u) << "taken for the commit";

    // The comparison is with the value held in memory, which stays there after the commit has
    // taken it.
    EXPECT_FALSE(c.Write("a", 2)) << "the same value again changes nothing";
    EXPECT_EQ(c.PendingCount(), 0u);
    EXPECT_TRUE(c.Write("a", std::string("two"))) << "another kind is a change";
    EXPECT_EQ(KeysOf(Take(c)), (std::vector<std::string>{"a"}));
    // The key now holds text, so an integer read returns the caller's fallback instead of
    // converting.
    EXPECT_EQ(c.ReadInt("a", 7), 7);
    EXPECT_EQ(c.ReadText("a", ""), "two");
}

TEST(StoreCache, FloatsCompareByTheirBits) {
    StoreCache c;
    c.Write("f", 0.f);
    Take(c);
    // 0.f == -0.f is true, yet their sign bits differ, so this must count as a change. NaN is the
    // reverse: it never equals itself, and with == every rewrite of it would be pending again.
    EXPECT_TRUE(c.Write("f", -0.f));
    c.Write("n", std::nanf(""));
    Take(c);
    EXPECT_FALSE(c.Write("n", std::nanf("")));
}

TEST(StoreCache, AFailedCommitIsPendingAgainUnderTheWritesSinceIt) {
    StoreCache c;
    c.Write("a", 1);
    c.Write("b", 2);
    const StoreCache::Changes failed = Take(c);
    c.Write("a", 5);  // newer than the failed commit's 1
    c.Write("c", 6);
    // Only b is restored from the failed commit. The cache already has a newer a pending, so a
    // stays 5 in its place, and b goes behind c.
    c.Repend(failed);
    EXPECT_EQ(c.PendingCount(), 3u) << "a once, c, and b again";
    const StoreCache::Changes retry = Take(c);
    EXPECT_FALSE(retry.erase);
    EXPECT_EQ(KeysOf(retry), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(retry.values[0].second, StoreCache::Value(5));

    // A key erased after the failed commit does not come back.
    c.Write("x", 1);
    const StoreCache::Changes lost = Take(c);
    // The erase comes after x was taken, so putting the lost commit back must not revive x; only
    // y, written after the erase, is left to commit.
    c.EraseAll();
    c.Write("y", 2);
    c.Repend(lost);
    const StoreCache::Changes afterErase = Take(c);
    EXPECT_TRUE(afterErase.erase);
    EXPECT_EQ(KeysOf(afterErase), (std::vector<std::string>{"y"}));
    EXPECT_EQ(c.ReadInt("x", -1), -1);
}

TEST(StoreCache, AFailedEraseIsPendingAgainWithEverythingWrittenAfterIt) {
    StoreCache c;
    c.Write("old", 1);
    Take(c);
    c.EraseAll();
    c.Write("b", 2);
    const StoreCache::Changes failed = Take(c);
    ASSERT_TRUE(failed.erase);
    c.Write("c", 3);
    c.Repend(failed);
    // A pending erase counts as one entry of its own beside the keys. It must return with the
    // failed commit, or the retry would leave "old" in the stored table.
    EXPECT_EQ(c.PendingCount(), 3u) << "the erase, b and c";
    const StoreCache::Changes retry = Take(c);
    EXPECT_TRUE(retry.erase);
    EXPECT_EQ(KeysOf(retry, true), (std::vector<std::string>{"b", "c"}));
}

TEST(StoreCache, AFilesValuesGiveWayToPendingWrites) {
    StoreCache c;
    c.Write("kept", 1);
    c.Write("stale", 2);
    Take(c);
    c.Write("pending", 3);
    // Each key covers one case: "pending" is in both with an uncommitted write, "kept" is in both
    // but committed, "new" is only in the file, and "stale" is only in memory.
    StoreCache::Map file{{"pending", 30}, {"kept", 10}, {"new", 40}};
    c.Load(file);
    EXPECT_EQ(c.ReadInt("pending", 0), 3) << "a write not yet committed wins";
    EXPECT_EQ(c.ReadInt("kept", 0), 10) << "a committed value comes from the file";
    EXPECT_EQ(c.ReadInt("stale", -1), -1) << "what the file no longer has is gone";
    EXPECT_EQ(c.ReadInt("new", 0), 40);
    // Loading makes nothing pending by itself: values that came from the file are not written
    // back.
    EXPECT_EQ(KeysOf(Take(c)), (std::vector<std::string>{"pending"}));
}

TEST(StoreCache, AnEraseAllKeepsTheFileOutAndANewFileGetsEverything) {
    StoreCache c;
    c.Write("a", 1);
    c.EraseAll();
    c.Write("b", 2);
    // With an erase pending, the file's contents are already due to go, so neither a nor c may
    // enter the cache.
    c.Load(StoreCache::Map{{"a", 10}, {"c", 30}});
    EXPECT_EQ(c.Keys(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(c.PendingCount(), 2u);
    const StoreCache::Changes erased = Take(c);
    EXPECT_TRUE(erased.erase);
    EXPECT_EQ(KeysOf(erased), (std::vector<std::string>{"b"}));

    c.Write("d", 4);
    // Here b is already committed and d is pending. Marking all adds b and an erase without
    // counting d twice, which makes 3.
    c.MarkAllPending();
    EXPECT_EQ(c.PendingCount(), 3u) << "b and d, on top of an emptied table";
    const StoreCache::Changes fresh = Take(c);
    EXPECT_TRUE(fresh.erase);
    EXPECT_EQ(KeysOf(fresh, true), (std::vector<std::string>{"b", "d"}));
}

}  // namespace
}  // namespace bd
