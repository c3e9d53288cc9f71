#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "content/CarBodies.h"
#include "platform/render/MeshData.h"
#include "platform/desktop/render/RenderBench.h"

namespace bd {
namespace {

// Every edge, with vertices welded by position, is used by exactly two triangles, once in each
// direction: the surface is closed and consistently wound.
::testing::AssertionResult Closed(const MeshData& m) {
    auto key = [&](std::uint32_t i) {
        const glm::vec3& p = m.positions[i];
        return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
    };
    using K = decltype(key(0));
    std::map<std::pair<K, K>, int> edges;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            K a = key(m.indices[t + e]), b = key(m.indices[t + (e + 1) % 3]);
            ++edges[{a, b}];
        }
    }
    for (const auto& [e, n] : edges) {
        auto back = edges.find({e.second, e.first});
        int nb = back == edges.end() ? 0 : back->second;
        if (n != 1 || nb != 1) {
            return ::testing::AssertionFailure()
                   << "edge (" << std::get<0>(e.first) << "," << std::get<1>(e.first) << ","
                   << std::get<2>(e.first) << ")-(" << std::get<0>(e.second) << ","
                   << std::get<1>(e.second) << "," << std::get<2>(e.second) << ") x1e-4 used " << n
                   << " times forward and " << nb << " times backward";
        }
    }
    return ::testing::AssertionSuccess();
}

// Normals point away from a point inside (for convex solids).
::testing::AssertionResult Outward(const MeshData& m, glm::vec3 inside) {
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        glm::vec3 c = (m.positions[m.indices[t]] + m.positions[m.indices[t + 1]] +
                       m.positions[m.indices[t + 2]]) /
                      3.0f;
        glm::vec3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] +
                      m.normals[m.indices[t + 2]];
        if (glm::dot(n, c - inside) <= 0.0f) {
            return ::testing::AssertionFailure() << "triangle " << t / 3 << " faces inwards";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(MeshData, BoxCountsNormalsAndBounds) {
    MeshData m = MakeBox({2.0f, 1.0f, 4.0f});
    EXPECT_EQ(ValidateMeshData(m), "");
    EXPECT_EQ(m.VertexCount(), 24u);
    EXPECT_EQ(m.indices.size(), 36u);
    EXPECT_TRUE(Closed(m));
    EXPECT_TRUE(Outward(m, glm::vec3(0.0f)));
    glm::vec3 lo, hi;
    m.Bounds(&lo, &hi);
    EXPECT_EQ(lo, glm::vec3(-1.0f, -0.5f, -2.0f));
    EXPECT_EQ(hi, glm::vec3(1.0f, 0.5f, 2.0f));
}

TEST(MeshData, CylinderCounts) {
    for (int seg : {3, 8, 24}) {
        MeshData m = MakeCylinder(0.5f, 2.0f, seg);
        EXPECT_EQ(ValidateMeshData(m), "") << seg;
        EXPECT_EQ(m.VertexCount(), static_cast<std::size_t>(2 * (seg + 1) + 2 * (seg + 2)));
        EXPECT_EQ(m.indices.size(), static_cast<std::size_t>(6 * seg + 2 * 3 * seg));
        EXPECT_TRUE(Closed(m)) << seg;
        EXPECT_TRUE(Outward(m, glm::vec3(0.0f))) << seg;
        MeshData open = MakeCylinder(0.5f, 2.0f, seg, false);
        EXPECT_EQ(open.indices.size(), static_cast<std::size_t>(6 * seg));
    }
}

TEST(MeshData, PlaneFacesUp) {
    MeshData m = MakePlane(10.0f, 6.0f, 4, 2.0f);
    EXPECT_EQ(ValidateMeshData(m), "");
    EXPECT_EQ(m.VertexCount(), 25u);
    EXPECT_EQ(m.indices.size(), 96u);
    for (const auto& n : m.normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(m.uvs.back().x, 2.0f);
}

TEST(MeshData, RampIsAClosedWedge) {
    MeshData m = MakeRamp(3.0f, 5.0f, 1.5f);
    EXPECT_EQ(ValidateMeshData(m), "");
    EXPECT_EQ(m.VertexCount(), 18u);
    EXPECT_EQ(m.indices.size(), 24u);
    EXPECT_TRUE(Closed(m));
    EXPECT_TRUE(Outward(m, glm::vec3(0.0f, 0.4f, 3.5f)));
    glm::vec3 lo, hi;
    m.Bounds(&lo, &hi);
    EXPECT_FLOAT_EQ(hi.y, 1.5f);
    EXPECT_FLOAT_EQ(hi.z, 5.0f);
}

TEST(MeshData, WheelStylesAreDistinctAndValid) {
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

TEST(MeshData, SixteenCarBodiesFromData) {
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

TEST(MeshData, TransformKeepsNormalsUnitAndWinding) {
    MeshData m = MakeBox({1, 1, 1});
    m.Transform(glm::mat4({2, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0.5f, 0}, {3, 0, 0, 1}));
    EXPECT_EQ(ValidateMeshData(m), "");
    MeshData mirrored = MakeBox({1, 1, 1});
    mirrored.Transform(glm::mat4({-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}));
    EXPECT_EQ(ValidateMeshData(mirrored), "");
    MeshData both = MakeBox({1, 1, 1});
    both.Append(MakeCylinder(0.2f, 1.0f, 6));
    EXPECT_EQ(ValidateMeshData(both), "");
    EXPECT_EQ(both.VertexCount(), 24u + 14u + 16u);
}

TEST(MeshData, ValidatorCatchesBrokenMeshes) {
    MeshData m = MakeBox({1, 1, 1});
    MeshData bad = m;
    bad.normals[0] *= 2.0f;
    EXPECT_NE(ValidateMeshData(bad), "");
    bad = m;
    bad.indices.push_back(0);
    EXPECT_NE(ValidateMeshData(bad), "");
    bad = m;
    bad.indices[0] = 999;
    EXPECT_NE(ValidateMeshData(bad), "");
    bad = m;
    std::swap(bad.indices[1], bad.indices[2]);
    EXPECT_NE(ValidateMeshData(bad), "");
    bad = m;
    bad.uvs.pop_back();
    EXPECT_NE(ValidateMeshData(bad), "");
}

}  // namespace
}  // namespace bd
