/*
 * Checks the mesh builders and the operations on their results. Exact vertex and index counts pin
 * down how each shape is split, ValidateMeshData returns an empty text for a sound mesh, and
 * Closed and Outward test solids for gaps and inward normals. The last test breaks a good box in
 * one way at a time to show that the validator notices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "platform/render/MeshData.h"
#include "support/MeshChecks.h"

namespace bd {
namespace {

using test::Closed;

// Normals point away from a point inside (for convex solids).
::testing::AssertionResult Outward(const MeshData& m, glm::vec3 inside) {
    // Compares the sum of each triangle's vertex normals with the direction from the inside point
    // to its centre; a dot product of zero also fails. Winding is not looked at here. Indices are
    // read in threes, so their count must divide by three.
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
    // Six faces with four corners of their own make 24 vertices, since a shared corner could not
    // hold three normals; two triangles a face make 36 indices.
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
        // With 8 segments the side has two rings of 9 and each cap 10 vertices, 38 in all.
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
    // Four cells a side need 5 x 5 vertices, and 16 cells of two triangles need 96 indices.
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

TEST(MeshData, TransformKeepsNormalsUnitAndWinding) {
    MeshData m = MakeBox({1, 1, 1});
    // The matrix is given by columns: it scales x by 2 and z by 0.5, which would leave normals off
    // unit length unless they are normalised again.
    m.Transform(glm::mat4({2, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0.5f, 0}, {3, 0, 0, 1}));
    EXPECT_EQ(ValidateMeshData(m), "");
    MeshData mirrored = MakeBox({1, 1, 1});
    // Mirroring reverses the triangles' winding, so Transform must turn it back to agree with the
    // normals.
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
    // Swapping two corners flips the triangle against its normals.
    std::swap(bad.indices[1], bad.indices[2]);
    EXPECT_NE(ValidateMeshData(bad), "");
    bad = m;
    bad.uvs.pop_back();
    EXPECT_NE(ValidateMeshData(bad), "");
}

}  // namespace
}  // namespace bd
