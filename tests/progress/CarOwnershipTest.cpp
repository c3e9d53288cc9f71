/*
 * Checks how car ownership is kept in the store: one integer per car under "Car" and its id, a
 * count of opened cars, and a flag that stops the first car from being given twice.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/store/ProgressStore.h"
#include "progress/CarOwnership.h"

namespace bd {
namespace {

TEST(CarOwnership, OnlyThreeMeansOwned) {
    ProgressStore store;
    for (const auto& [stored, owned] :
         {std::pair{0, false}, {1, false}, {2, false}, {3, true}, {4, false}, {-3, false}}) {
        store.WriteInt("Car12", stored);
        EXPECT_EQ(IsCarOwned(store, 12), owned) << stored;
    }
    EXPECT_FALSE(IsCarOwned(store, 5)) << "never written";
    // The key holds the owned value, yet a negative id must still read as not owned.
    store.WriteInt("Car-1", 3);
    EXPECT_FALSE(IsCarOwned(store, -1));
    OwnCar(store, 7);
    EXPECT_EQ(store.ReadInt("Car7"), 3);
    EXPECT_TRUE(IsCarOwned(store, 7));
}

TEST(CarOwnership, CountingAnOpenedCarStopsAtTheTopOfTheRange) {
    ProgressStore store;
    EXPECT_EQ(CountOpenedCar(store), 1);
    EXPECT_EQ(CountOpenedCar(store), 2);
    // One more count here would overflow, so both the returned and the stored number stay at
    // 2147483647.
    store.WriteInt("CarsOpenedNum", std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(CountOpenedCar(store), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.ReadInt("CarsOpenedNum"), std::numeric_limits<std::int32_t>::max());
}

TEST(CarOwnership, TheFirstCarIsOwnedOnceOnly) {
    ProgressStore store;
    OwnFirstCar(store);
    EXPECT_TRUE(IsCarOwned(store, 0));
    EXPECT_EQ(store.ReadInt("FirstRun"), 3);
    EXPECT_EQ(store.ReadInt("CarsOpenedNum"), 1);
    EXPECT_EQ(store.ReadInt("AmbientSound"), 3) << "a new player hears the ambient sound";
    CountOpenedCar(store);
    // Undoes by hand what the first call wrote; a second call that repeated its writes would bring
    // back the 3s.
    store.WriteInt("Car0", 0);
    store.WriteInt("AmbientSound", 0);
    OwnFirstCar(store);
    EXPECT_EQ(store.ReadInt("AmbientSound"), 0) << "the player's own choice stays";
    EXPECT_EQ(store.ReadInt("CarsOpenedNum"), 2);
    EXPECT_FALSE(IsCarOwned(store, 0));
}

}  // namespace
}  // namespace bd
