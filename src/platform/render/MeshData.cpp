/*
 * Builds, transforms and checks triangle meshes held as parallel vertex arrays plus an index list
 * that takes three entries a triangle. The generators start from an empty mesh and either let
 * AddFlatPolygon turn each face towards a given direction, or write vertices and indices
 * themselves and then call FixWinding on the range they added. Positions, normals and uvs share
 * one index, so whatever changes one array's length has to change the others too. ValidateMeshData
 * spells out the rules a finished mesh must meet and reports the first one broken.
 */
#include "platform/render/MeshData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "platform/render/MeshBuild.h"

namespace bd {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

void MeshData::Append(const MeshData& other) {
    // Read before the insertions, because it is the count of vertices already here: appended to a
    // 24-vertex mesh, the other's index 0 becomes 24. `other` has to be a different object, since
    // a vector cannot insert its own range.
    std::uint32_t base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    for (auto i : other.indices) indices.push_back(base + i);
}

void MeshData::Transform(const glm::mat4& m) {
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns
    // the direction (1, 1, 0) into (0.5, 1, 0) before it is renormalised. The upper 3x3 part must
    // be invertible.
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    for (auto& p : positions) p = glm::vec3(m * glm::vec4(p, 1.0f));
    for (auto& n : normals) n = glm::normalize(nm * n);
    // A mirroring transform, such as a scale of -1 on one axis, reverses the turning sense of each
    // triangle. Swapping two corners brings it back into agreement with the normals.
    if (glm::determinant(glm::mat3(m)) < 0.0f) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
}

void MeshData::Bounds(glm::vec3* min, glm::vec3* max) const {
    glm::vec3 lo(0.0f), hi(0.0f);
    if (!positions.empty()) {
        // Starts from a real point rather than zero, so a mesh lying wholly away from the origin
        // does not get bounds stretched to include it.
        lo = hi = positions[0];
        for (const auto& p : positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    if (min) *min = lo;
    if (max) *max = hi;
}

std::string ValidateMeshData(const MeshData& m) {
    std::size_t n = m.positions.size();
    if (m.normals.size() != n || m.uvs.size() != n) {
        return fmt::format("attribute counts differ: {} positions, {} normals, {} uvs", n,
                           m.normals.size(), m.uvs.size());
    }
    if (m.indices.empty()) return "no triangles";
    if (m.indices.size() % 3 != 0) return fmt::format("{} indices", m.indices.size());
    for (std::size_t i = 0; i < n; ++i) {
        float len = glm::length(m.normals[i]);
        // Written as a negated comparison so that a NaN length fails as well; `>= 1e-3f` would let
        // it pass.
        if (!(std::abs(len - 1.0f) < 1e-3f)) {
            return fmt::format("normal {} has length {}", i, len);
        }
        // One test covers the three coordinates, because a NaN or an infinity in any of them
        // leaves the sum non-finite, even when opposite infinities meet.
        if (!std::isfinite(m.positions[i].x + m.positions[i].y + m.positions[i].z)) {
            return fmt::format("position {} is not finite", i);
        }
    }
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        std::uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        // Has to come before the positions and normals are read through these indices.
        if (a >= n || b >= n || c >= n) return fmt::format("triangle {} index out of range", t / 3);
        glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        // The cross product is twice the triangle's area long, and a zero one would have no
        // direction to compare with the normals below.
        if (glm::length(face) < 1e-10f) return fmt::format("triangle {} is degenerate", t / 3);
        // The summed normals stand for the triangle's average facing, so smooth shaded corners may
        // each lean away from the face normal as long as together they agree with it.
        if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) <= 0.0f) {
            return fmt::format("triangle {} winds against its normals", t / 3);
        }
    }
    return {};
}

MeshData MakeBox(glm::vec3 size) {
    MeshData m;
    glm::vec3 h = 0.5f * size;
    struct Face {
        glm::vec3 n, u, v;
    };
    // In each row u x v = n, which makes the corner order used below counter-clockwise seen from
    // outside. Keep that relation when changing a row.
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        // Componentwise products pick the half size along each axis. For size (2, 4, 6), h is (1,
        // 2, 3); the +X face has c = (1, 0, 0), u = (0, 0, -3), v = (0, 2, 0), and its first
        // corner is (1, -2, 3).
        glm::vec3 c = f.n * h;
        glm::vec3 u = f.u * h, v = f.v * h;
        AddFlatPolygon(m, {c - u - v, c + u - v, c + u + v, c - u + v}, f.n,
                       {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    }
    return m;
}

MeshData MakeCylinder(float radius, float height, int segments, bool caps) {
    segments = std::max(segments, 3);
    MeshData m;
    float h = 0.5f * height;
    std::size_t first = m.indices.size();
    std::uint32_t base = 0;
    // Runs one step past the last side, so the seam has two vertex pairs at the same place with u
    // = 0 and u = 1. Sharing one pair would squeeze the whole texture backwards into the last
    // side. Eight segments give 18 side vertices.
    for (int s = 0; s <= segments; ++s) {
        float t = static_cast<float>(s) / static_cast<float>(segments);
        float a = t * 2.0f * kPi;
        glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
        AddVertex(m, n * radius + glm::vec3(0, -h, 0), n, {t, 0.0f});
        AddVertex(m, n * radius + glm::vec3(0, h, 0), n, {t, 1.0f});
    }
    for (int s = 0; s < segments; ++s) {
        // Each column holds a bottom vertex at 2s and a top one at 2s + 1, so side 1 becomes
        // triangles 2, 4, 5 and 2, 5, 3.
        std::uint32_t i0 = base + 2 * static_cast<std::uint32_t>(s);
        m.indices.insert(m.indices.end(), {i0, i0 + 2, i0 + 3, i0, i0 + 3, i0 + 1});
    }
    FixWinding(m, first);
    if (caps) {
        for (float side : {1.0f, -1.0f}) {
            glm::vec3 n(0.0f, side, 0.0f);
            std::size_t f = m.indices.size();
            // The caps get vertices of their own, since the rim needs a vertical normal here and a
            // radial one on the side.
            std::uint32_t c = AddVertex(m, {0.0f, side * h, 0.0f}, n, {0.5f, 0.5f});
            for (int s = 0; s <= segments; ++s) {
                float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
                glm::vec2 cs(std::cos(a), std::sin(a));
                AddVertex(m, {radius * cs.x, side * h, radius * cs.y}, n, 0.5f + 0.5f * cs);
            }
            for (int s = 0; s < segments; ++s) {
                // The rim starts right after the centre vertex c. The last triangle reaches c + 1
                // + segments, the repeated rim point, so no wrap-around is needed.
                std::uint32_t i = c + 1 + static_cast<std::uint32_t>(s);
                m.indices.insert(m.indices.end(), {c, i, i + 1});
            }
            // Both caps use the same fan order, which winds around -Y; this turns the top one
            // over. Starting at f leaves the triangles already added alone.
            FixWinding(m, f);
        }
    }
    return m;
}

MeshData MakePlane(float sizeX, float sizeZ, int subdivisions, float uvScale) {
    subdivisions = std::max(subdivisions, 1);
    MeshData m;
    int n = subdivisions;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(n);
            float v = static_cast<float>(j) / static_cast<float>(n);
            AddVertex(m, {(u - 0.5f) * sizeX, 0.0f, (v - 0.5f) * sizeZ}, {0, 1, 0},
                      glm::vec2(u, v) * uvScale);
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // A row holds n + 1 vertices, one more than its squares. With n = 2, the square at j =
            // 1, i = 0 has a = 3, b = 4, c = 6, d = 7.
            std::uint32_t a = static_cast<std::uint32_t>(j * (n + 1) + i);
            std::uint32_t b = a + 1;
            std::uint32_t c = a + static_cast<std::uint32_t>(n + 1);
            std::uint32_t d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, d, a, d, b});
        }
    }
    FixWinding(m, 0);
    return m;
}

MeshData MakeRamp(float width, float length, float height) {
    MeshData m;
    float w = 0.5f * width;
    // Both sides list their points in the same order, though they face opposite ways; the outward
    // direction passed with each settles the winding.
    std::vector<glm::vec3> sideR{{w, 0, 0}, {w, 0, length}, {w, height, length}};
    std::vector<glm::vec3> sideL{{-w, 0, 0}, {-w, 0, length}, {-w, height, length}};
    AddFlatPolygon(m, sideR, {1, 0, 0}, {{0, 0}, {1, 0}, {1, 1}});
    AddFlatPolygon(m, sideL, {-1, 0, 0}, {{0, 0}, {1, 0}, {1, 1}});
    AddFlatPolygon(m, {{-w, 0, 0}, {w, 0, 0}, {w, 0, length}, {-w, 0, length}}, {0, -1, 0},
                   {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    AddFlatPolygon(m, {{-w, 0, length}, {w, 0, length}, {w, height, length}, {-w, height, length}},
                   {0, 0, 1}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The slope's uvs are in length units, unlike the 0..1 of the other faces, so a texture keeps
    // its scale on ramps of any size. Length 4 and height 3 give a slope length of 5.
    float slopeLen = std::sqrt(length * length + height * height);
    // The direction (0, length, -height) is perpendicular to the slope's run (0, height, length).
    // It need not be unit length, as it only picks the side the polygon faces.
    AddFlatPolygon(m, {{-w, 0, 0}, {w, 0, 0}, {w, height, length}, {-w, height, length}},
                   glm::vec3(0, length, -height), {{0, 0}, {width, 0}, {width, slopeLen}, {0, slopeLen}});
    return m;
}

}  // namespace bd
