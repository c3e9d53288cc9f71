#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "content/CarBodies.h"
#include "content/CarMeshes.h"
#include "support/MeshChecks.h"

namespace bd {
namespace {

using test::Closed;

TEST(CarMeshes, WheelStylesAreDistinctAndValid) {
    std::vector<std::set<std::tuple<long, long, long>>> rimShapes;
    for (int s = 0; s < kRimStyleCount; ++s) {
        WheelParams p;
        p.rim = static_cast<RimStyle>(s);
        WheelMeshData w = MakeWheel(p);
        EXPECT_EQ(ValidateMeshData(w.tyre), "") << RimStyleName(p.rim);
        EXPECT_EQ(ValidateMeshData(w.rim), "") << RimStyleName(p.rim);
        std::set<std::tuple<long, long, long>> pts;
        for (const auto& q : w.rim.positions) {
            pts.insert({std::lround(q.x * 1e3), std::lround(q.y * 1e3), std::lround(q.z * 1e3)});
        }
        for (const auto& other : rimShapes) EXPECT_NE(other, pts) << RimStyleName(p.rim);
        rimShapes.push_back(pts);
        glm::vec3 lo, hi;
        w.tyre.Bounds(&lo, &hi);
        EXPECT_NEAR(hi.y, p.radius, 1e-4f);
        EXPECT_NEAR(hi.x - lo.x, p.width, 1e-4f);
        w.rim.Bounds(&lo, &hi);
        EXPECT_LE(hi.y, p.rimRadius + 1e-4f);
        EXPECT_LE(hi.x, 0.5f * p.width);
    }
    // The spoke count changes the geometry.
    WheelParams a, b;
    a.rim = b.rim = RimStyle::MultiSpoke;
    a.spokes = 8;
    b.spokes = 14;
    EXPECT_LT(MakeWheel(a).rim.TriangleCount(), MakeWheel(b).rim.TriangleCount());
}

TEST(CarMeshes, SixteenCarBodiesFromData) {
    auto cars = CarBodyShapes();
    ASSERT_EQ(cars.size(), 16u);
    std::set<std::size_t> shapes;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const CarBodyParams& p = cars[i];
        CarBodyMeshData car = MakeCarBody(p);
        EXPECT_EQ(ValidateMeshData(car.body), "") << "car " << i;
        EXPECT_EQ(ValidateMeshData(car.glass), "") << "car " << i;
        EXPECT_TRUE(Closed(car.body)) << "car " << i;
        glm::vec3 lo, hi;
        car.body.Bounds(&lo, &hi);
        float top = hi.y;
        if (p.spoilerHeight > 0.0f) top = std::min(top, p.height);  // the wing may stand higher
        EXPECT_NEAR(hi.z - lo.z, p.length, 1e-3f) << "car " << i;
        EXPECT_NEAR(hi.x - lo.x, p.width, 0.1f * p.width) << "car " << i;
        EXPECT_NEAR(top, p.height, 1e-3f) << "car " << i;
        EXPECT_NEAR(lo.y, p.groundClearance, 1e-3f) << "car " << i;
        glm::vec3 glo, ghi;
        car.glass.Bounds(&glo, &ghi);
        EXPECT_GT(glo.y, p.groundClearance) << "car " << i;
        EXPECT_LT(ghi.y, p.height + 0.01f) << "car " << i;
        EXPECT_GE(car.glass.TriangleCount(), 12u) << "car " << i;  // 6 panels
        // Wheels sit on the ground under the body, two a side.
        for (const auto& w : car.wheelCentres) {
            EXPECT_FLOAT_EQ(w.y, p.wheelRadius);
            EXPECT_LT(std::abs(w.z), 0.5f * p.length);
            EXPECT_LT(std::abs(w.x), 0.5f * p.width);
        }
        EXPECT_LT(car.wheelCentres[0].x, 0.0f);
        EXPECT_GT(car.wheelCentres[1].x, 0.0f);
        EXPECT_GT(car.wheelCentres[0].z, car.wheelCentres[2].z);
        shapes.insert(car.body.VertexCount() * 1000003u +
                      static_cast<std::size_t>(std::lround((hi.z - lo.z) * 1000 + hi.y * 10)));
    }
    EXPECT_EQ(shapes.size(), 16u);
}

}  // namespace
}  // namespace bd
