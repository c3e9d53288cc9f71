// The store's memory: which keys a commit writes, and how a file's values meet pending writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/store/StoreCache.h"

namespace bd {
namespace {

std::vector<std::string> DirtyOf(const StoreCache& c) {
    std::vector<std::string> out;
    for (const std::string& key : c.Dirty()) out.push_back(key);
    return out;
}

TEST(StoreCache, ACommitWritesEachChangedKeyOnceInTheOrderFirstWritten) {
    StoreCache c;
    EXPECT_TRUE(c.Write("b", 1));
    EXPECT_TRUE(c.Write("a", 2));
    EXPECT_TRUE(c.Write("b", 3));
    EXPECT_EQ(DirtyOf(c), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(c.PendingCount(), 2u);

    c.ClearPending();
    EXPECT_FALSE(c.Write("a", 2)) << "the same value again changes nothing";
    EXPECT_EQ(c.PendingCount(), 0u);
    EXPECT_TRUE(c.Write("a", std::string("two"))) << "another kind is a change";
    EXPECT_EQ(DirtyOf(c), (std::vector<std::string>{"a"}));
    EXPECT_EQ(c.ReadInt("a", 7), 7);
    EXPECT_EQ(c.ReadText("a", ""), "two");
}

TEST(StoreCache, FloatsCompareByTheirBits) {
    StoreCache c;
    c.Write("f", 0.f);
    c.ClearPending();
    EXPECT_TRUE(c.Write("f", -0.f));
    c.Write("n", std::nanf(""));
    c.ClearPending();
    EXPECT_FALSE(c.Write("n", std::nanf("")));
}

TEST(StoreCache, AFilesValuesGiveWayToPendingWrites) {
    StoreCache c;
    c.Write("kept", 1);
    c.Write("stale", 2);
    c.ClearPending();
    c.Write("pending", 3);
    StoreCache::Map file{{"pending", 30}, {"kept", 10}, {"new", 40}};
    c.Load(file);
    EXPECT_EQ(c.ReadInt("pending", 0), 3) << "a write not yet committed wins";
    EXPECT_EQ(c.ReadInt("kept", 0), 10) << "a committed value comes from the file";
    EXPECT_EQ(c.ReadInt("stale", -1), -1) << "what the file no longer has is gone";
    EXPECT_EQ(c.ReadInt("new", 0), 40);
    EXPECT_EQ(DirtyOf(c), (std::vector<std::string>{"pending"}));
}

TEST(StoreCache, AnEraseAllKeepsTheFileOutAndANewFileGetsEverything) {
    StoreCache c;
    c.Write("a", 1);
    c.EraseAll();
    c.Write("b", 2);
    c.Load(StoreCache::Map{{"a", 10}, {"c", 30}});
    EXPECT_EQ(c.Keys(), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(c.ErasePending());
    EXPECT_EQ(c.PendingCount(), 2u);

    c.ClearPending();
    c.Write("d", 4);
    c.MarkAllPending();
    EXPECT_EQ(c.PendingCount(), 3u) << "b and d, on top of an emptied table";
    auto dirty = DirtyOf(c);
    std::sort(dirty.begin(), dirty.end());
    EXPECT_EQ(dirty, (std::vector<std::string>{"b", "d"}));
}

}  // namespace
}  // namespace bd
