/*
 * Checks the player data object against the store: its values before loading, the defaults loading
 * gives, and what saving writes. Construction and loading have different defaults, 1000 coins and
 * no spins against 10000 coins and 2 spins.
 */
#include <gtest/gtest.h>

#include "platform/store/ProgressStore.h"
#include "platform/store/TempDir.h"
#include "progress/PlayerDataPersistant.h"

namespace bd {
namespace {

TEST(PlayerDataPersistant, StartsWithItsConstructionValuesUntilLoaded) {
    PlayerDataPersistant data;
    EXPECT_EQ(data.Coins(), 1000);
    EXPECT_EQ(data.TicketSpin(), 0);
    EXPECT_EQ(data.BestMeters(), 0);
}

TEST(PlayerDataPersistant, LoadOnAnEmptyStoreGivesTheDefaultsAndSavingMakesThemDurable) {
    test::TempDir dir;
    ProgressStore store;
    ASSERT_TRUE(store.Open(dir / "progress.db"));
    PlayerDataPersistant data;
    data.Load(store);
    EXPECT_EQ(data.Coins(), 10000);
    EXPECT_EQ(data.TicketSpin(), 2);

    data.SaveGameData(store);
    store.Flush();
    EXPECT_EQ(store.PendingCount(), 0u) << "saving hands the commit over at once";
    // A second store on the same file sees the values without the first one closing.
    ProgressStore reader;
    // The first store is still open, so the values must already be in the file for this one to
    // read them.
    ASSERT_TRUE(reader.Open(dir / "progress.db"));
    EXPECT_EQ(reader.ReadInt("_COINS_"), 10000);
    EXPECT_EQ(reader.ReadInt("SPIN_TICKETS"), 2);
}

TEST(PlayerDataPersistant, RoundTripsChangedValuesButNeverStoresBestMeters) {
    ProgressStore store;
    PlayerDataPersistant data;
    // A negative amount comes back unchanged; it is not raised to zero.
    data.SetCoins(-5);
    data.SetTicketSpin(7);
    data.SetBestMeters(420);
    data.SaveGameData(store);
    // The capital S sorts before the underscore. Matching the whole list also shows that best
    // meters has no key.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"SPIN_TICKETS", "_COINS_"}));

    PlayerDataPersistant again;
    again.Load(store);
    EXPECT_EQ(again.Coins(), -5);
    EXPECT_EQ(again.TicketSpin(), 7);
    EXPECT_EQ(again.BestMeters(), 0);
}

TEST(PlayerDataPersistant, AStoredValueOfAnotherKindReadsAsTheDefault) {
    ProgressStore store;
    store.WriteText("_COINS_", "lots");
    // A float is not cut down to 3; it counts as the wrong kind.
    store.WriteFloat("SPIN_TICKETS", 3.5f);
    PlayerDataPersistant data;
    data.Load(store);
    EXPECT_EQ(data.Coins(), 10000);
    EXPECT_EQ(data.TicketSpin(), 2);
}

}  // namespace
}  // namespace bd
