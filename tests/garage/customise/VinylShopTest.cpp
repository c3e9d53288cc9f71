/*
 * Tries and buys decals on the vinyls tab and checks the body's decal, the wallet and the store.
 * Pressing a decal shows it on the car at once, but VinylBuy is what stores it, and the stored one
 * returns with the car. A decal takes 200 the first time and nothing once owned.
 */
#include <gtest/gtest.h>

#include "content/Customisation.h"
#include "garage/customise/CustomiseSupport.h"
#include "garage/vinyls/VinylShop.h"

namespace bd {
namespace {

using test::CustomiseRun;

TEST(VinylShop, ADecalIsBoughtOnceAPerCarAndComesBackWithTheCar) {
    CustomiseRun r;
    // 450 pays for two decals at 200 each and leaves 50, so the third one tried is refused.
    r.Start(450);
    r.Press("VinylsTab");
    r.Press("Vinyl5");
    EXPECT_NE(r.MaterialOf("Body").decal, nullptr);  // shown at once to look at
    EXPECT_EQ(r.Money(), 450);
    r.Press("VinylBuy");
    EXPECT_EQ(r.Money(), 250);
    EXPECT_EQ(r.store().ReadInt("CarVinyl0"), 5);
    r.Press("Vinyl0");
    r.Press("VinylBuy");  // no decal is free
    r.Press("Vinyl5");
    r.Press("VinylBuy");  // owned: free again
    EXPECT_EQ(r.Money(), 250);
    r.Press("Vinyl2");
    r.Press("VinylBuy");
    r.Press("Vinyl3");
    r.Press("VinylBuy");  // 50 left: not enough
    EXPECT_TRUE(r.Shown("CustomizeShort"));
    EXPECT_EQ(r.Money(), 50);
    r.DriveAndReturn();
    // Decal 3 was the last one tried, but its purchase was refused, so the car returns with 2.
    EXPECT_EQ(r.MaterialOf("Body").decal, VinylPicture(2));  // the last bought
}

TEST(VinylShop, ADecalLookedAtButNotBoughtLeavesWithThePanel) {
    CustomiseRun r;
    r.Start(0);
    r.Press("VinylsTab");
    r.Press("Vinyl7");
    EXPECT_NE(r.MaterialOf("Body").decal, nullptr);
    // Changing tabs hides the vinyls panel, which has to put back what the car owns; here that is
    // no decal.
    r.Press("PaintTab");
    EXPECT_EQ(r.MaterialOf("Body").decal, nullptr);
}

TEST(VinylShop, StoredDecalsOutsideTheListShowNone) {
    for (int stored : {-1, 9, 1 << 30}) {
        SCOPED_TRACE(stored);
        CustomiseRun r;
        r.store().WriteInt("CarVinyl0", stored);
        r.Start(0);
        EXPECT_EQ(r.MaterialOf("Body").decal, nullptr);
    }
}

}  // namespace
}  // namespace bd
