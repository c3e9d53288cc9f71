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

// Height of the first surface of `m` met by a ray straight down at (x, z), or -1 when none.
float TopAt(const MeshData& m, float x, float z) {
    float best = -1.0f;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const glm::vec3& a = m.positions[m.indices[t]];
        const glm::vec3& b = m.positions[m.indices[t + 1]];
        const glm::vec3& c = m.positions[m.indices[t + 2]];
        // Barycentric coordinates of (x, z) in the triangle's plan view.
        const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        if (std::abs(d) < 1e-9f) continue;
        const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
        const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
        if (u < 0.0f || v < 0.0f || u + v > 1.0f) continue;
        best = std::max(best, u * a.y + v * b.y + (1.0f - u - v) * c.y);
    }
    return best;
}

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

namespace bd {
namespace {

// Seen from above, every wheel lies under the body: no part of a tyre comes up through the
// bonnet or the boot, the wheel arches stay closed over the tyres. Seen from the side or from
// behind, the bumpers stand higher than the sills, so the tyres show below them.
TEST(CarMeshes, EveryWheelStaysInItsArchUnderTheBody) {
    const auto cars = CarBodyShapes();
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const CarBodyParams& p = cars[i];
        const CarBodyMeshData car = MakeCarBody(p);
        for (const glm::vec3& w : car.wheelCentres) {
            for (int k = -8; k <= 8; ++k) {
                const float dz = p.wheelRadius * static_cast<float>(k) / 8.0f;
                const float tyreTop =
                    w.y + std::sqrt(std::max(0.0f, p.wheelRadius * p.wheelRadius - dz * dz));
                EXPECT_GT(TopAt(car.body, w.x, w.z + dz), tyreTop + 0.02f)
                    << "car " << i << ": the tyre at z " << w.z << " shows through the body at "
                    << w.z + dz;
            }
        }
        const float hullTop = p.height * p.beltline;
        for (float end : {-0.5f * p.length + 0.01f, 0.5f * p.length - 0.01f}) {
            glm::vec3 lo{1e9f};
            for (const glm::vec3& v : car.body.positions)
                if (std::abs(v.z - end) < 0.02f && v.y < hullTop) lo = glm::min(lo, v);
            EXPECT_GT(lo.y, p.groundClearance + 0.1f) << "car " << i << ": bumper at " << end;
        }
    }
}

}  // namespace
}  // namespace bd
