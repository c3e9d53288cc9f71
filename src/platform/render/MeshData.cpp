#include "platform/render/MeshData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace bd {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::uint32_t AddVertex(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

glm::vec3 FaceNormal(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    return len > 1e-12f ? n / len : glm::vec3(0.0f);
}

// Makes each triangle from `firstIndex` on wind counter-clockwise around its vertex normals,
// so generators only need correct normals.
void FixWinding(MeshData& m, std::size_t firstIndex) {
    for (std::size_t i = firstIndex; i + 2 < m.indices.size(); i += 3) {
        auto& ia = m.indices[i];
        auto& ib = m.indices[i + 1];
        auto& ic = m.indices[i + 2];
        glm::vec3 face = glm::cross(m.positions[ib] - m.positions[ia],
                                    m.positions[ic] - m.positions[ia]);
        glm::vec3 avg = m.normals[ia] + m.normals[ib] + m.normals[ic];
        if (glm::dot(face, avg) < 0.0f) std::swap(ib, ic);
    }
}

// A flat quad (or triangle when d is omitted) facing `outward`: its own four vertices with the
// face normal, turned to agree with `outward`.
void AddFlatPolygon(MeshData& m, const std::vector<glm::vec3>& pts, glm::vec3 outward,
                    const std::vector<glm::vec2>& uvs = {}) {
    if (pts.size() < 3) return;
    // Newell's method: robust for slightly non-planar quads.
    glm::vec3 n(0.0f);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const glm::vec3& a = pts[i];
        const glm::vec3& b = pts[(i + 1) % pts.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    float len = glm::length(n);
    if (len < 1e-10f) return;
    n /= len;
    if (glm::dot(n, outward) < 0.0f) n = -n;
    std::size_t first = m.indices.size();
    std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        glm::vec2 uv = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
        AddVertex(m, pts[i], n, uv);
    }
    for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
        m.indices.insert(m.indices.end(), {base, base + static_cast<std::uint32_t>(i),
                                           base + static_cast<std::uint32_t>(i + 1)});
    }
    FixWinding(m, first);
}

glm::vec3 Centroid(const std::vector<glm::vec3>& pts) {
    glm::vec3 c(0.0f);
    for (const auto& p : pts) c += p;
    return pts.empty() ? c : c / static_cast<float>(pts.size());
}

// A convex solid from two rings of points (front ring and back ring, same count, in order
// around): the two caps and the side quads, flat shaded, oriented away from the centroid.
void AddConvexLoft(MeshData& m, const std::vector<glm::vec3>& front,
                   const std::vector<glm::vec3>& back) {
    std::vector<glm::vec3> all = front;
    all.insert(all.end(), back.begin(), back.end());
    glm::vec3 centre = Centroid(all);
    AddFlatPolygon(m, front, Centroid(front) - centre);
    AddFlatPolygon(m, back, Centroid(back) - centre);
    std::size_t n = front.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        std::vector<glm::vec3> quad{front[i], front[j], back[j], back[i]};
        glm::vec3 out = Centroid(quad) - centre;
        // Split into two triangles: twisted lofts (turbine vanes) are not planar.
        AddFlatPolygon(m, {quad[0], quad[1], quad[2]}, out);
        AddFlatPolygon(m, {quad[0], quad[2], quad[3]}, out);
    }
}

// ---- 2D polygon helpers (profiles in the (z, y) plane) ----

float SignedArea(const std::vector<glm::vec2>& p) {
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

float Cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool PointInTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    float d1 = Cross2(b - a, p - a);
    float d2 = Cross2(c - b, p - b);
    float d3 = Cross2(a - c, p - c);
    return d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f;
}

// Ear clipping of a simple CCW polygon; returns index triples.
std::vector<std::uint32_t> Triangulate(const std::vector<glm::vec2>& poly) {
    std::vector<std::uint32_t> out;
    std::vector<std::uint32_t> idx(poly.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<std::uint32_t>(i);
    std::size_t guard = 0;
    while (idx.size() > 3 && guard++ < poly.size() * poly.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            std::uint32_t ia = idx[(i + idx.size() - 1) % idx.size()];
            std::uint32_t ib = idx[i];
            std::uint32_t ic = idx[(i + 1) % idx.size()];
            glm::vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            if (Cross2(b - a, c - b) <= 1e-9f) continue;  // reflex or flat
            bool inside = false;
            for (std::uint32_t k : idx) {
                if (k == ia || k == ib || k == ic) continue;
                if (PointInTriangle(poly[k], a, b, c)) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}

// Removes consecutive points closer than eps, then makes the polygon counter-clockwise.
std::vector<glm::vec2> CleanPolygon(std::vector<glm::vec2> p, float eps = 1e-4f) {
    std::vector<glm::vec2> q;
    for (const auto& v : p) {
        if (q.empty() || glm::distance(q.back(), v) > eps) q.push_back(v);
    }
    while (q.size() > 1 && glm::distance(q.front(), q.back()) <= eps) q.pop_back();
    if (SignedArea(q) < 0.0f) std::reverse(q.begin(), q.end());
    return q;
}

// Extrudes a simple polygon given in the (z, y) plane across X. The half width varies linearly
// with y: hw0 at y0, hw1 at y1. Flat shaded; the polygon may be concave (wheel arches).
void AddTaperedPrism(MeshData& m, std::vector<glm::vec2> profileZY, float y0, float hw0, float y1,
                     float hw1, float uvScale) {
    auto profile = CleanPolygon(std::move(profileZY));
    if (profile.size() < 3) return;
    float slope = (y1 != y0) ? (hw1 - hw0) / (y1 - y0) : 0.0f;
    auto hw = [&](float y) { return hw0 + slope * (y - y0); };
    auto at = [&](glm::vec2 zy, float side) { return glm::vec3(side * hw(zy.y), zy.y, zy.x); };

    // Sides: plane x = side * (hw0 + slope (y - y0)), normal (side, -slope, 0).
    auto tris = Triangulate(profile);
    for (float side : {1.0f, -1.0f}) {
        glm::vec3 n = glm::normalize(glm::vec3(side, -slope, 0.0f));
        std::size_t first = m.indices.size();
        std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
        for (const auto& zy : profile) AddVertex(m, at(zy, side), n, zy * uvScale);
        for (auto t : tris) m.indices.push_back(base + t);
        FixWinding(m, first);
    }
    // Around: for CCW (z, y) the outward normal of edge d = (dz, dy) is (dy, -dz) in (z, y).
    float run = 0.0f;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        glm::vec2 a = profile[i];
        glm::vec2 b = profile[(i + 1) % profile.size()];
        glm::vec2 d = b - a;
        float len = glm::length(d);
        glm::vec2 n2 = glm::vec2(d.y, -d.x) / len;  // (z, y)
        glm::vec3 n(0.0f, n2.y, n2.x);
        std::size_t first = m.indices.size();
        std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
        AddVertex(m, at(a, -1.0f), n, glm::vec2(run, 0.0f) * uvScale);
        AddVertex(m, at(a, 1.0f), n, glm::vec2(run, 2.0f * hw(a.y)) * uvScale);
        AddVertex(m, at(b, 1.0f), n, glm::vec2(run + len, 2.0f * hw(b.y)) * uvScale);
        AddVertex(m, at(b, -1.0f), n, glm::vec2(run + len, 0.0f) * uvScale);
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        FixWinding(m, first);
        run += len;
    }
}

// A band of a surface of revolution about X: the profile segment from (r0, x0) to (r1, x1)
// turned through a full circle, normals from the segment's 2D normal pointing away from
// `inside` (a point in the (r, x) plane inside the solid).
void AddRevolvedBand(MeshData& m, glm::vec2 rx0, glm::vec2 rx1, glm::vec2 inside, int segments,
                     float v0, float v1) {
    glm::vec2 d = rx1 - rx0;
    if (glm::length(d) < 1e-6f) return;
    glm::vec2 n2 = glm::normalize(glm::vec2(-d.y, d.x));
    glm::vec2 mid = 0.5f * (rx0 + rx1);
    if (glm::dot(n2, mid - inside) < 0.0f) n2 = -n2;
    std::size_t first = m.indices.size();
    std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
    for (int s = 0; s <= segments; ++s) {
        float t = static_cast<float>(s) / static_cast<float>(segments);
        float a = t * 2.0f * kPi;
        glm::vec3 radial(0.0f, std::cos(a), std::sin(a));
        glm::vec3 n = glm::normalize(glm::vec3(n2.y, 0.0f, 0.0f) + n2.x * radial);
        AddVertex(m, glm::vec3(rx0.y, 0.0f, 0.0f) + rx0.x * radial, n, glm::vec2(t, v0));
        AddVertex(m, glm::vec3(rx1.y, 0.0f, 0.0f) + rx1.x * radial, n, glm::vec2(t, v1));
    }
    for (int s = 0; s < segments; ++s) {
        std::uint32_t i0 = base + 2 * static_cast<std::uint32_t>(s);
        m.indices.insert(m.indices.end(), {i0, i0 + 2, i0 + 3, i0, i0 + 3, i0 + 1});
    }
    FixWinding(m, first);
}

// A flat disc or annulus in the plane x = x facing +X (facing = 1) or -X (facing = -1).
void AddAnnulusX(MeshData& m, float x, float r0, float r1, int segments, float facing) {
    glm::vec3 n(facing, 0.0f, 0.0f);
    std::size_t first = m.indices.size();
    std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
    for (int s = 0; s <= segments; ++s) {
        float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        glm::vec2 c(std::cos(a), std::sin(a));
        AddVertex(m, {x, r0 * c.x, r0 * c.y}, n, 0.5f + 0.5f * c * (r0 / std::max(r1, 1e-6f)));
        AddVertex(m, {x, r1 * c.x, r1 * c.y}, n, 0.5f + 0.5f * c);
    }
    for (int s = 0; s < segments; ++s) {
        std::uint32_t i0 = base + 2 * static_cast<std::uint32_t>(s);
        if (r0 > 1e-6f) {
            m.indices.insert(m.indices.end(), {i0, i0 + 2, i0 + 3, i0, i0 + 3, i0 + 1});
        } else {
            m.indices.insert(m.indices.end(), {i0, i0 + 3, i0 + 1});
        }
    }
    FixWinding(m, first);
}

// A point on the wheel face at polar angle a and radius r, at axial position x.
glm::vec3 Polar(float x, float r, float a) { return {x, r * std::cos(a), r * std::sin(a)}; }

// A spoke from the hub to the rim: a hexahedron whose front face (at x = xFront) spans angles
// [aIn - wIn, aIn + wIn] at radius rIn and [aOut - wOut, aOut + wOut] at radius rOut; the back
// face is `depth` behind, turned by `twist` radians.
void AddSpoke(MeshData& m, float xFront, float depth, float rIn, float rOut, float aIn,
              float wIn, float aOut, float wOut, float twist = 0.0f) {
    std::vector<glm::vec3> front{Polar(xFront, rIn, aIn - wIn), Polar(xFront, rOut, aOut - wOut),
                                 Polar(xFront, rOut, aOut + wOut), Polar(xFront, rIn, aIn + wIn)};
    float xb = xFront - depth;
    std::vector<glm::vec3> back{
        Polar(xb, rIn, aIn - wIn + twist), Polar(xb, rOut, aOut - wOut + twist),
        Polar(xb, rOut, aOut + wOut + twist), Polar(xb, rIn, aIn + wIn + twist)};
    AddConvexLoft(m, front, back);
}

}  // namespace

void MeshData::Append(const MeshData& other) {
    std::uint32_t base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    for (auto i : other.indices) indices.push_back(base + i);
}

void MeshData::Transform(const glm::mat4& m) {
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    for (auto& p : positions) p = glm::vec3(m * glm::vec4(p, 1.0f));
    for (auto& n : normals) n = glm::normalize(nm * n);
    if (glm::determinant(glm::mat3(m)) < 0.0f) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
}

void MeshData::Bounds(glm::vec3* min, glm::vec3* max) const {
    glm::vec3 lo(0.0f), hi(0.0f);
    if (!positions.empty()) {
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
        if (!(std::abs(len - 1.0f) < 1e-3f)) {
            return fmt::format("normal {} has length {}", i, len);
        }
        if (!std::isfinite(m.positions[i].x + m.positions[i].y + m.positions[i].z)) {
            return fmt::format("position {} is not finite", i);
        }
    }
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        std::uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        if (a >= n || b >= n || c >= n) return fmt::format("triangle {} index out of range", t / 3);
        glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        if (glm::length(face) < 1e-10f) return fmt::format("triangle {} is degenerate", t / 3);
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
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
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
    for (int s = 0; s <= segments; ++s) {
        float t = static_cast<float>(s) / static_cast<float>(segments);
        float a = t * 2.0f * kPi;
        glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
        AddVertex(m, n * radius + glm::vec3(0, -h, 0), n, {t, 0.0f});
        AddVertex(m, n * radius + glm::vec3(0, h, 0), n, {t, 1.0f});
    }
    for (int s = 0; s < segments; ++s) {
        std::uint32_t i0 = base + 2 * static_cast<std::uint32_t>(s);
        m.indices.insert(m.indices.end(), {i0, i0 + 2, i0 + 3, i0, i0 + 3, i0 + 1});
    }
    FixWinding(m, first);
    if (caps) {
        for (float side : {1.0f, -1.0f}) {
            glm::vec3 n(0.0f, side, 0.0f);
            std::size_t f = m.indices.size();
            std::uint32_t c = AddVertex(m, {0.0f, side * h, 0.0f}, n, {0.5f, 0.5f});
            for (int s = 0; s <= segments; ++s) {
                float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
                glm::vec2 cs(std::cos(a), std::sin(a));
                AddVertex(m, {radius * cs.x, side * h, radius * cs.y}, n, 0.5f + 0.5f * cs);
            }
            for (int s = 0; s < segments; ++s) {
                std::uint32_t i = c + 1 + static_cast<std::uint32_t>(s);
                m.indices.insert(m.indices.end(), {c, i, i + 1});
            }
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
    std::vector<glm::vec3> sideR{{w, 0, 0}, {w, 0, length}, {w, height, length}};
    std::vector<glm::vec3> sideL{{-w, 0, 0}, {-w, 0, length}, {-w, height, length}};
    AddFlatPolygon(m, sideR, {1, 0, 0}, {{0, 0}, {1, 0}, {1, 1}});
    AddFlatPolygon(m, sideL, {-1, 0, 0}, {{0, 0}, {1, 0}, {1, 1}});
    AddFlatPolygon(m, {{-w, 0, 0}, {w, 0, 0}, {w, 0, length}, {-w, 0, length}}, {0, -1, 0},
                   {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    AddFlatPolygon(m, {{-w, 0, length}, {w, 0, length}, {w, height, length}, {-w, height, length}},
                   {0, 0, 1}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    float slopeLen = std::sqrt(length * length + height * height);
    AddFlatPolygon(m, {{-w, 0, 0}, {w, 0, 0}, {w, height, length}, {-w, height, length}},
                   glm::vec3(0, length, -height), {{0, 0}, {width, 0}, {width, slopeLen}, {0, slopeLen}});
    return m;
}

const char* RimStyleName(RimStyle style) {
    switch (style) {
        case RimStyle::FiveSpoke: return "FiveSpoke";
        case RimStyle::MultiSpoke: return "MultiSpoke";
        case RimStyle::SplitSpoke: return "SplitSpoke";
        case RimStyle::Turbine: return "Turbine";
        case RimStyle::Dish: return "Dish";
    }
    return "?";
}

WheelMeshData MakeWheel(const WheelParams& p) {
    WheelMeshData w;
    int seg = std::max(p.segments, 6);
    float R = p.radius;
    float hw = 0.5f * p.width;
    float rr = std::clamp(p.rimRadius, 0.2f * R, 0.95f * R);
    float shoulder = std::min(0.25f * (R - rr), 0.3f * hw);

    // Tyre: sidewalls, shoulders and tread revolved about X.
    glm::vec2 inside(0.5f * (R + rr), 0.0f);
    std::vector<glm::vec2> profile{{rr, hw * 0.92f},        {R - shoulder, hw},
                                   {R, hw - shoulder},      {R, -hw + shoulder},
                                   {R - shoulder, -hw},     {rr, -hw * 0.92f}};
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        AddRevolvedBand(w.tyre, profile[i], profile[i + 1], inside, seg,
                        static_cast<float>(i) / 5.0f, static_cast<float>(i + 1) / 5.0f);
    }

    // Rim: lip, barrel seen through the spokes, a back plate, hub, then the style's face.
    MeshData& m = w.rim;
    float lipX = hw * 0.92f;
    float faceX = hw * 0.7f;
    float hubR = 0.22f * rr;
    float innerR = rr * 0.9f;
    AddAnnulusX(m, lipX, innerR, rr, seg, 1.0f);
    // Barrel: inner surface facing the axle.
    AddRevolvedBand(m, {innerR, lipX}, {innerR, -hw * 0.6f}, {rr, 0.0f}, seg, 0.0f, 1.0f);
    // A dark back plate (the brake-disc shadow) behind the spokes, with the tyre's material
    // so that the spokes stand out against it.
    AddAnnulusX(w.tyre, -hw * 0.3f, 0.0f, innerR, seg, 1.0f);
    // Hub: a short cylinder along X with its cap.
    float hubFront = faceX + 0.015f;
    AddRevolvedBand(m, {hubR, hubFront}, {hubR, faceX - 0.05f}, {0.0f, faceX}, 12, 0.0f, 1.0f);
    AddAnnulusX(m, hubFront, 0.0f, hubR, 12, 1.0f);

    int n = p.spokes;
    float depth = 0.035f;
    float rIn = hubR * 0.9f;
    float rOut = innerR * 1.02f;
    switch (p.rim) {
        case RimStyle::FiveSpoke: {
            if (n <= 0) n = 5;
            for (int i = 0; i < n; ++i) {
                float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
                AddSpoke(m, faceX, depth, rIn, rOut, a, 0.35f, a, 0.16f);
            }
            break;
        }
        case RimStyle::MultiSpoke: {
            if (n <= 0) n = 10;
            for (int i = 0; i < n; ++i) {
                float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
                AddSpoke(m, faceX, depth * 0.8f, rIn, rOut, a, 0.09f, a, 0.035f);
            }
            break;
        }
        case RimStyle::SplitSpoke: {
            if (n <= 0) n = 5;
            for (int i = 0; i < n; ++i) {
                float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
                float spread = 0.55f * kPi / static_cast<float>(n);
                AddSpoke(m, faceX, depth, rIn, rOut, a, 0.08f, a - spread, 0.05f);
                AddSpoke(m, faceX, depth, rIn, rOut, a, 0.08f, a + spread, 0.05f);
            }
            break;
        }
        case RimStyle::Turbine: {
            if (n <= 0) n = 12;
            for (int i = 0; i < n; ++i) {
                float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
                AddSpoke(m, faceX, depth * 1.4f, rIn, rOut, a, 0.07f, a + 0.6f, 0.07f, 0.12f);
            }
            break;
        }
        case RimStyle::Dish: {
            if (n <= 0) n = 5;
            // A shallow cone from the hub out to the lip, then bolts round the hub.
            AddRevolvedBand(m, {hubR, faceX}, {innerR, lipX - 0.005f}, {0.0f, -hw}, seg, 0.0f,
                            1.0f);
            for (int i = 0; i < n; ++i) {
                float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
                float r = hubR * 1.45f;
                AddSpoke(m, faceX + 0.012f, 0.02f, r - 0.012f, r + 0.012f, a, 0.06f, a, 0.06f);
            }
            break;
        }
    }
    return w;
}

CarBodyMeshData MakeCarBody(const CarBodyParams& p) {
    CarBodyMeshData out;
    const float L = std::max(p.length, 0.5f);
    const float W = std::max(p.width, 0.3f);
    const float H = std::max(p.height, p.groundClearance + 0.3f);
    const float y0 = p.groundClearance;
    const float hullTop = std::max(H * std::clamp(p.beltline, 0.2f, 0.95f), y0 + 0.15f);
    const float hullH = hullTop - y0;
    const float z0 = -0.5f * L, z1 = 0.5f * L;
    const float noseY = y0 + hullH * std::clamp(p.noseHeight, 0.25f, 1.0f);
    const float tailY = y0 + hullH * std::clamp(p.tailHeight, 0.25f, 1.0f);
    const float noseRun = L * std::clamp(p.noseSlope, 0.0f, 0.45f);
    const float tailRun = L * std::clamp(p.tailSlope, 0.0f, 0.45f);

    // Wheels.
    const float wr = std::max(p.wheelRadius, 0.05f);
    const float wheelbase = L * std::clamp(p.wheelbase, 0.2f, 0.9f);
    const float wx = 0.5f * W - p.trackInset;
    const float zf = 0.5f * wheelbase, zr = -0.5f * wheelbase;
    out.wheelCentres = {glm::vec3(-wx, wr, zf), glm::vec3(wx, wr, zf), glm::vec3(-wx, wr, zr),
                        glm::vec3(wx, wr, zr)};

    // Hull profile in (z, y), counter-clockwise, with arches round the wheels. Walk the bottom
    // from the tail to the nose, then back over the top.
    float archR = std::min(wr * 1.12f, hullTop - 0.04f - wr);
    std::vector<glm::vec2> prof;
    const float lift = 0.15f * hullH;
    prof.push_back({z0, y0 + lift});
    prof.push_back({z0 + 0.04f * L, y0});
    auto upperY = [&](float z) {
        const glm::vec2 top[4] = {{z0, tailY}, {z0 + tailRun, hullTop}, {z1 - noseRun, hullTop},
                                  {z1, noseY}};
        for (int i = 0; i < 3; ++i) {
            if (z <= top[i + 1].x || i == 2) {
                float span = top[i + 1].x - top[i].x;
                float t = span > 1e-6f ? std::clamp((z - top[i].x) / span, 0.0f, 1.0f) : 1.0f;
                return top[i].y + (top[i + 1].y - top[i].y) * t;
            }
        }
        return hullTop;
    };
    auto arch = [&](float zc) {
        if (archR <= 0.0f) return;
        float dy = y0 - wr;  // bottom line relative to the wheel centre (negative)
        if (archR <= std::abs(dy)) return;
        float half = std::asin(std::clamp(dy / archR, -1.0f, 1.0f));  // angle below horizontal
        // From the rear intersection (angle pi - half) over the top to the front (half).
        const int steps = 7;
        float aStart = kPi - half, aEnd = half;
        for (int i = 0; i <= steps; ++i) {
            float a = aStart + (aEnd - aStart) * static_cast<float>(i) / static_cast<float>(steps);
            float z = zc + archR * std::cos(a);
            // Stay under the bonnet and boot lines where they slope down over the wheels.
            float y = std::min(wr + archR * std::sin(a), upperY(z) - 0.03f);
            prof.push_back({z, std::max(y, y0)});
        }
    };
    arch(zr);
    arch(zf);
    prof.push_back({z1 - 0.05f * L, y0});
    prof.push_back({z1, y0 + lift});
    prof.push_back({z1, noseY});
    prof.push_back({z1 - noseRun, hullTop});
    prof.push_back({z0 + tailRun, hullTop});
    prof.push_back({z0, tailY});
    const float hwBottom = 0.5f * W;
    const float hwTop = 0.5f * W - W * std::clamp(p.shoulderInset, 0.0f, 0.3f);
    AddTaperedPrism(out.body, prof, y0, hwBottom, hullTop, hwTop, 0.5f);

    // Cabin: a tapered trapezoid prism standing on the hull (sunk 1 cm to hide the seam).
    const float cz = L * std::clamp(p.cabinPosition, -0.45f, 0.45f);
    const float cl = L * std::clamp(p.cabinLength, 0.1f, 0.95f);
    const float cf = std::min(cz + 0.5f * cl, z1 - noseRun * 0.3f);
    const float cr = std::max(cz - 0.5f * cl, z0 + tailRun * 0.3f);
    const float clen = cf - cr;
    const float cb = hullTop - 0.01f;
    float wsRake = std::clamp(p.windshieldRake, 0.0f, 0.7f);
    float rwRake = std::clamp(p.rearWindowRake, 0.0f, 0.7f);
    if (wsRake + rwRake > 0.85f) {  // keep a roof: the two slopes must not cross
        float k = 0.85f / (wsRake + rwRake);
        wsRake *= k;
        rwRake *= k;
    }
    const float wsRun = clen * wsRake;
    const float rwRun = clen * rwRake;
    const float hwCabin = std::min(0.5f * W * std::clamp(p.cabinWidth, 0.3f, 1.0f), hwTop);
    const float hwRoof = std::max(hwCabin - W * std::clamp(p.roofInset, 0.0f, 0.3f), 0.1f);
    std::vector<glm::vec2> cab{{cr, cb}, {cf, cb}, {cf - wsRun, H}, {cr + rwRun, H}};
    if (H - cb > 0.05f) AddTaperedPrism(out.body, cab, cb, hwCabin, H, hwRoof, 0.5f);

    // Glass: panels just proud of the cabin faces, inset from their edges.
    auto hwAt = [&](float y) { return hwCabin + (hwRoof - hwCabin) * (y - cb) / (H - cb); };
    const float proud = 0.004f;
    auto panel = [&](std::vector<glm::vec3> pts, float inset) {
        glm::vec3 c = Centroid(pts);
        glm::vec3 n = FaceNormal(pts[0], pts[1], pts[2]);
        glm::vec3 outward = c - glm::vec3(0.0f, 0.5f * (cb + H), 0.5f * (cf + cr));
        if (glm::dot(n, outward) < 0.0f) n = -n;
        for (auto& q : pts) q = c + (q - c) * (1.0f - inset) + n * proud;
        AddFlatPolygon(out.glass, pts, n, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    };
    if (H - cb > 0.05f) {
        const float gy0 = cb + 0.06f * (H - cb);  // glass bottom a little above the beltline
        const float gy1 = H - 0.06f * (H - cb);
        auto zFrontAt = [&](float y) { return cf - wsRun * (y - cb) / (H - cb); };
        auto zRearAt = [&](float y) { return cr + rwRun * (y - cb) / (H - cb); };
        // Windscreen and rear window.
        panel({{-hwAt(gy0), gy0, zFrontAt(gy0)}, {hwAt(gy0), gy0, zFrontAt(gy0)},
               {hwAt(gy1), gy1, zFrontAt(gy1)}, {-hwAt(gy1), gy1, zFrontAt(gy1)}},
              0.08f);
        panel({{hwAt(gy0), gy0, zRearAt(gy0)}, {-hwAt(gy0), gy0, zRearAt(gy0)},
               {-hwAt(gy1), gy1, zRearAt(gy1)}, {hwAt(gy1), gy1, zRearAt(gy1)}},
              0.1f);
        // Side windows: front and rear split by a pillar, on both sides.
        float zMid = 0.5f * (zFrontAt(gy1) + zRearAt(gy1));
        float pillar = 0.05f;
        for (float s : {1.0f, -1.0f}) {
            auto P = [&](float z, float y) { return glm::vec3(s * hwAt(y), y, z); };
            panel({P(zRearAt(gy0) + 0.05f, gy0), P(zMid - pillar, gy0), P(zMid - pillar, gy1),
                   P(zRearAt(gy1) + 0.05f, gy1)},
                  0.06f);
            panel({P(zMid + pillar, gy0), P(zFrontAt(gy0) - 0.05f, gy0),
                   P(zFrontAt(gy1) - 0.05f, gy1), P(zMid + pillar, gy1)},
                  0.06f);
        }
    }

    // Rear wing: two posts and a blade.
    if (p.spoilerHeight > 0.0f) {
        float zs = z0 + 0.2f;
        float top = hullTop + p.spoilerHeight;
        for (float s : {1.0f, -1.0f}) {
            MeshData post = MakeBox({0.05f, p.spoilerHeight + 0.02f, 0.08f});
            post.Transform(glm::translate(
                glm::mat4(1.0f),
                glm::vec3(s * 0.3f * W, hullTop + 0.5f * p.spoilerHeight - 0.01f, zs)));
            out.body.Append(post);
        }
        MeshData blade = MakeBox({0.9f * W, 0.04f, 0.28f});
        blade.Transform(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, top, zs - 0.02f)));
        out.body.Append(blade);
    }
    return out;
}

}  // namespace bd
