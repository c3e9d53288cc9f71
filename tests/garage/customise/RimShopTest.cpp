/*
 * Steps through rims and rim sizes with the arrows of the rims tab and checks the preview on the
 * car, the price asked, and what a confirmed purchase takes and stores. The arrows change the car
 * and the sliders at once, while the wallet and the store wait for the final accept. The price
 * comes from comparing the pending choice with what the car has, so it is 0 whenever the two
 * agree.
 */
#include <gtest/gtest.h>

#include "content/CarVisuals.h"
#include "content/Customisation.h"
#include "garage/customise/CustomiseSupport.h"
#include "garage/rims/RimShop.h"
#include "garage/rims/RimsSizeSwitcher.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bd {
namespace {

using test::CustomiseRun;

struct Rims : CustomiseRun {
    RimShop* shop = nullptr;
    void Open(int money, int car = 0) {
        Start(money, car);
        Press("RimsTab");
        shop = &Get<RimShop>();
    }
    // Looked up afresh on each call, because loading a scene brings a new car with its own
    // switcher.
    RimsSizeSwitcher& Switcher() {
        return test::Require(Car().GetComponent<RimsSizeSwitcher>(), "switcher");
    }
    std::string Price() { return shop->CurrentPrice->text; }
    // One wheel stands for all of them. The rim must exist under that wheel, as the pointers found
    // on the way are not checked.
    bool RimShown(int type) {
        return Car().FindChild("Wheel_RL")->FindChild("Rim_" + std::to_string(type))->activeSelf();
    }
};

// Sizes run from 0 to 6, which makes 3 the middle one and the size of a car with nothing stored.
TEST(RimShop, AFreshCarShowsItsFirstRimAtTheMiddleSizeAndOpensAtPriceZero) {
    Rims r;
    r.Open(0);
    EXPECT_EQ(r.Switcher().CurrentRimIsActive, 0);
    EXPECT_EQ(r.Switcher().CurrentRimSizeLevel, 3);
    EXPECT_TRUE(r.RimShown(0));
    EXPECT_EQ(r.Price(), "0");
}

TEST(RimShop, ThePriceIsThatOfThePendingChange) {
    Rims r;
    r.Open(0);
    r.Press("ChangeRimUp");
    r.Press("ChangeRimUp");
    // Two steps up ask for the price of rim 2 alone, not for rims 1 and 2 together.
    EXPECT_EQ(r.Price(), std::to_string(kRimPrices[2]));
    EXPECT_TRUE(r.RimShown(2));
    r.Press("ChangeRimDown");
    r.Press("ChangeRimDown");
    EXPECT_EQ(r.Price(), "0");  // back to what the car has
    r.Press("MakeRimLarger");
    EXPECT_EQ(r.Price(), std::to_string(kRimSizePrice));
    r.Press("ChangeRimUp");
    // A changed size and a changed rim are priced separately and added.
    EXPECT_EQ(r.Price(), std::to_string(kRimSizePrice + kRimPrices[1]));
    EXPECT_EQ(r.Switcher().CurrentRimSizeLevel, 4);
    EXPECT_EQ(r.shop->sliderForSize->value(), 4.f);
}

TEST(RimShop, TheArrowsStopAtTheEndsOfTheirRanges) {
    Rims r;
    r.Open(0);
    r.Press("ChangeRimDown");
    EXPECT_EQ(r.Switcher().CurrentRimIsActive, 0);
    // Ten presses are more than either end needs: three steps lead from 3 up to 6, and six from
    // there down to 0. The slider has to stop together with the level.
    for (int i = 0; i < 10; ++i) r.Press("MakeRimLarger");
    EXPECT_EQ(r.Switcher().CurrentRimSizeLevel, 6);
    EXPECT_EQ(r.shop->sliderForSize->value(), 6.f);
    for (int i = 0; i < 10; ++i) r.Press("MakeRimSmaller");
    EXPECT_EQ(r.Switcher().CurrentRimSizeLevel, 0);
    EXPECT_EQ(r.shop->sliderForSize->value(), 0.f);
}

TEST(RimShop, DeclineRestoresTheBoughtRimsTheSlidersAndPriceZero) {
    Rims r;
    r.Open(0);
    r.Press("ChangeRimUp");
    r.Press("MakeRimSmaller");
    // Nothing has been bought, so the state to return to is that of a fresh car: rim 0 at size 3.
    r.Press("RimDecline");
    EXPECT_TRUE(r.RimShown(0));
    EXPECT_EQ(r.Switcher().CurrentRimSizeLevel, 3);
    EXPECT_EQ(r.shop->sliderForRims->value(), 0.f);
    EXPECT_EQ(r.shop->sliderForSize->value(), 3.f);
    EXPECT_EQ(r.Price(), "0");
}

TEST(RimShop, ConfirmingTakesThePriceOnceEvenAfterApplyingTwice) {
    Rims r;
    // Three steps up and one size larger cost rim 3 plus one size step. The 50 put on top must be
    // exactly what remains.
    const int price = kRimPrices[3] + kRimSizePrice;
    r.Open(price + 50, 2);
    for (int i = 0; i < 3; ++i) r.Press("ChangeRimUp");
    r.Press("MakeRimLarger");
    r.Press("RimApply");
    // The confirmation lies over the apply button; the operation run again still asks once.
    EXPECT_FALSE(r.Object("RimApply")->GetComponent<Button>()->Press());
    test::CallOp(*r.shop, "ApplyChanges", Value(true));
    EXPECT_TRUE(r.Shown("RimConfirm"));
    r.Press("RimFinalAccept");
    EXPECT_EQ(r.Money(), 50);
    // The keys begin with the car's number, here 2.
    EXPECT_EQ(r.store().ReadInt("2RimSelected"), 3);
    EXPECT_EQ(r.store().ReadInt("2RimSize"), 4);
    EXPECT_FALSE(r.Shown("RingsPanel"));
    EXPECT_TRUE(r.Shown("RimsBought"));
    // The bought rims and size come back with the car, with the tyre of that size.
    r.DriveAndReturn();
    EXPECT_TRUE(r.RimShown(3));
    EXPECT_EQ(r.Switcher().CurrentRimSizeLevel, 4);
    EXPECT_EQ(r.Car().FindChild("Wheel_FL")->FindChild("Tyre")->GetComponent<MeshRenderer>()->mesh,
              TyreMeshForSize(4));
}

// The confirmation covers the arrows, but a script still reaches the shop's steps: what is
// pending when the purchase is confirmed is what is paid, and only if the wallet holds it.
TEST(RimShop, ConfirmingPaysWhatIsPendingThenOrNothing) {
    Rims r;
    r.Open(kRimPrices[1]);
    r.Press("ChangeRimUp");
    r.Press("RimApply");
    // The wallet holds just the price of rim 1, which was enough at apply. With rim 2 pending it
    // no longer is, so the accept has to check the money again.
    r.shop->ChangeSliderRimValue(dir::Up);  // now the dearer rim is pending
    r.Press("RimFinalAccept");
    EXPECT_EQ(r.Money(), kRimPrices[1]);
    EXPECT_TRUE(r.Shown("CustomizeShort"));
    // The fallback of -1 tells a key that was never written from a stored rim 0.
    EXPECT_EQ(r.store().ReadInt("0RimSelected", -1), -1);
}

TEST(RimShop, ShortOfMoneyTheNotEnoughWindowShowsAndNothingIsStored) {
    Rims r;
    // One short of the price, the closest amount that must still be refused.
    r.Open(kRimPrices[1] - 1);
    r.Press("ChangeRimUp");
    r.Press("RimApply");
    EXPECT_TRUE(r.Shown("CustomizeShort"));
    EXPECT_FALSE(r.Shown("RimConfirm"));
    EXPECT_EQ(r.store().ReadInt("0RimSelected", -1), -1);
    EXPECT_TRUE(r.RimShown(1));  // the preview stays on the car
}

TEST(RimsSizeSwitcher, ASizeLevelGrowsTheRimsAcrossAndKeepsTheWheel) {
    Rims r;
    r.Open(0);
    GameObject* rim = r.Car().FindChild("Wheel_FR")->FindChild("Rim_0");
    // Taken at size 3, whose factor is 1, so it serves as the base that the factor of another size
    // multiplies.
    const glm::vec3 own = rim->transform.scale;
    r.Switcher().SetRimSize(6);
    EXPECT_FLOAT_EQ(rim->transform.scale.x, own.x);  // the axle's width stays
    EXPECT_FLOAT_EQ(rim->transform.scale.y, own.y * RimScaleForSize(6));
    EXPECT_GT(RimScaleForSize(6), RimScaleForSize(5));
    EXPECT_FLOAT_EQ(RimScaleForSize(3), 1.f);
    // A level below the range is brought to its nearest end: the rims go from 6 to 0 and do not
    // stay as they were.
    r.Switcher().SetRimSize(-4);
    EXPECT_EQ(r.Switcher().CurrentRimSizeLevel, 0);
}

TEST(RimsSizeSwitcher, StoredNumbersOutsideTheListsShowTheCarsOwnRims) {
    for (int stored : {-1, 5, 99}) {
        SCOPED_TRACE(stored);
        Rims r;
        r.store().WriteInt("0RimSelected", stored);
        // The sizes stored are 5, 11 and 105. Size 5 is valid and kept although the rim number
        // beside it, -1, is not, so the two are checked separately. The other two fall back to
        // size 3.
        r.store().WriteInt("0RimSize", stored + 6);
        r.Open(0);
        EXPECT_EQ(r.Switcher().CurrentRimIsActive, 0);
        EXPECT_EQ(r.Switcher().CurrentRimSizeLevel,
                  stored + 6 <= 6 && stored + 6 >= 0 ? stored + 6 : 3);
        EXPECT_EQ(r.Price(), "0");
    }
}

}  // namespace
}  // namespace bd
