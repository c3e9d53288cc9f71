/*
 * Checks the car catalogue against the tables that depend on it: the templates, the drawn body
 * shapes and the shop's money prices. These tests read tables only, so they need no engine or
 * scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/CarBodies.h"
#include "content/CarCatalog.h"
#include "content/CarTemplates.h"
#include "garage/CarShopController.h"

namespace bd {
namespace {

TEST(CarCatalog, HoldsOneCarPerTemplateAndNothingOutsideThem) {
    ASSERT_EQ(AllCars().size(), static_cast<std::size_t>(kCarTemplateCount));
    // Numbers on both sides of the range must give null, not a neighbouring car.
    for (int n : {-1, kCatalogCarCount, 1000}) EXPECT_EQ(FindCar(n), nullptr) << n;
    std::set<std::string> names;
    for (const CarInfo& car : AllCars()) {
        EXPECT_FALSE(std::string(car.name).empty());
        names.insert(car.name);
        EXPECT_GT(car.massKg, 500.f);
    }
    // The set drops duplicates, so equal sizes mean that no two cars share a name.
    EXPECT_EQ(names.size(), AllCars().size());
}

// A car's size is its drawn body's.
TEST(CarCatalog, EveryCarHasABodyOfACarsProportions) {
    const auto shapes = CarBodyShapes();
    ASSERT_EQ(shapes.size(), AllCars().size());
    for (const CarBodyParams& shape : shapes) {
        // The wheelbase is stored as a fraction of the length, so it is multiplied out before the
        // comparison.
        const float wheelbaseM = shape.wheelbase * shape.length;
        EXPECT_GT(wheelbaseM, 1.5f);
        EXPECT_LT(wheelbaseM, shape.length);
        EXPECT_GT(shape.wheelRadius * 2, 0.4f);
        EXPECT_LT(shape.wheelRadius * 2, shape.height);
    }
}

// The garage and the shop ask the same money for the same car.
TEST(CarCatalog, GaragePricesMatchTheShopsMoneyPrices) {
    EXPECT_EQ(FindCar(0)->price, 0);
    for (const ShopPosition& p : CarShopController::Positions()) {
        ASSERT_NE(FindCar(p.car), nullptr) << p.car;
        EXPECT_EQ(FindCar(p.car)->price, p.money) << p.car;
    }
}

}  // namespace
}  // namespace bd
