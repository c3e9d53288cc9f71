/*
 * Appends flat polygons, lofts, tapered prisms and shapes turned about the X axis to a mesh. A
 * shape notes where its vertices and indices begin, adds vertices with normals already facing
 * outward, then adds triangles and lets FixWinding turn them to agree. The normals therefore
 * decide which side is the front and must be in place before the winding is fixed. Separate faces
 * get their own vertices, which keeps the edges between them sharp. Prism outlines are first
 * cleaned and made counter-clockwise, as both the ear clipping and the edge normals depend on that
 * order.
 */
#include "platform/render/MeshBuild.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bd {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// ---- 2D polygon helpers (profiles in the (z, y) plane) ----

float SignedArea(const std::vector<glm::vec2>& p) {
    // Shoelace sum, positive for counter-clockwise: (0,0), (2,0), (0,2) sums to 4, an area of 2.
    float a = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return 0.5f * a;
}

float Cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Needs a counter-clockwise triangle. Points on an edge or corner count as inside, so a vertex
// touching an ear's border blocks that ear.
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
    // Each pass cuts one ear and shortens the ring by one point, or ends the loop.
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
                // The ear's own corners would count as inside, so they are passed over.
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
            // The ring has changed, so the search starts again from its first point.
            break;
        }
        // No ear is left to cut: the triangles found so far are returned without the remaining
        // ring.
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
    // Reversing keeps the shape and flips only the sign of its area.
    if (SignedArea(q) < 0.0f) std::reverse(q.begin(), q.end());
    return q;
}

}  // namespace

void FixWinding(MeshData& m, std::size_t firstIndex) {
    // Triangles are counted in threes from firstIndex, so it must be the start of one; earlier
    // triangles stay as they are.
    for (std::size_t i = firstIndex; i + 2 < m.indices.size(); i += 3) {
        auto& ia = m.indices[i];
        auto& ib = m.indices[i + 1];
        auto& ic = m.indices[i + 2];
        glm::vec3 face =
            glm::cross(m.positions[ib] - m.positions[ia], m.positions[ic] - m.positions[ia]);
        // The sum need not be unit length, as only the sign of the dot product matters. A triangle
        // without area gives zero and is left alone.
        glm::vec3 avg = m.normals[ia] + m.normals[ib] + m.normals[ic];
        if (glm::dot(face, avg) < 0.0f) std::swap(ib, ic);
    }
}

// The triangles fan out from the first point, which suits convex outlines. `outward` only has to
// point to the right side, at any length, and missing texture coordinates become zero.
void AddFlatPolygon(MeshData& m, const std::vector<glm::vec3>& pts, glm::vec3 outward,
                    const std::vector<glm::vec2>& uvs) {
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
    // The length is twice the area (a unit square gives 2), so this drops polygons with
    // practically none before the division.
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
    // No points give the origin instead of a division by zero.
    return pts.empty() ? c : c / static_cast<float>(pts.size());
}

// Point i of `front` is joined to point i of `back`, so `back` needs at least as many points, in
// matching order. The centre of all points lies inside a convex solid, so the direction from it to
// a face's centre points outward.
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
        // Each half gets its own normal from its own three points; both use the quad's outward
        // direction.
        AddFlatPolygon(m, {quad[0], quad[2], quad[3]}, out);
    }
}

void AddTaperedPrism(MeshData& m, std::vector<glm::vec2> profileZY, float y0, float hw0, float y1,
                     float hw1, float uvScale) {
    auto profile = CleanPolygon(std::move(profileZY));
    if (profile.size() < 3) return;
    // The half width runs linearly with height and is not clamped: from 1 at y = 0 to 0.5 at y = 2
    // the slope is -0.25, giving 0.75 at y = 1 and 0.25 at y = 3. Equal heights keep hw0
    // throughout.
    float slope = (y1 != y0) ? (hw1 - hw0) / (y1 - y0) : 0.0f;
    auto hw = [&](float y) { return hw0 + slope * (y - y0); };
    // Profile points are (z, y), so their first coordinate becomes z and the half width supplies
    // x.
    auto at = [&](glm::vec2 zy, float side) { return glm::vec3(side * hw(zy.y), zy.y, zy.x); };

    // Sides: plane x = side * (hw0 + slope (y - y0)), normal (side, -slope, 0).
    auto tris = Triangulate(profile);
    for (float side : {1.0f, -1.0f}) {
        glm::vec3 n = glm::normalize(glm::vec3(side, -slope, 0.0f));
        std::size_t first = m.indices.size();
        std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
        for (const auto& zy : profile) AddVertex(m, at(zy, side), n, zy * uvScale);
        // Triangulate's indices count from the profile's first point, so each side shifts them by
        // its own base.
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
        // The length cannot be zero, as CleanPolygon removed coinciding neighbours, also across
        // the closing edge. A bottom edge d = (1, 0) gives (0, -1), which points down.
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
        // The distance walked so far carries the texture on round the outline without stretching
        // it.
        run += len;
    }
}

// Points are (radius, x), and `inside` is a point in that plane on the side the band faces away
// from.
void AddRevolvedBand(MeshData& m, glm::vec2 rx0, glm::vec2 rx1, glm::vec2 inside, int segments,
                     float v0, float v1) {
    glm::vec2 d = rx1 - rx0;
    if (glm::length(d) < 1e-6f) return;
    glm::vec2 n2 = glm::normalize(glm::vec2(-d.y, d.x));
    glm::vec2 mid = 0.5f * (rx0 + rx1);
    // For a cylinder from (1, 0) to (1, 2) the first normal is (-1, 0); with `inside` at (0, 1) it
    // is flipped to (1, 0), away from the axis.
    if (glm::dot(n2, mid - inside) < 0.0f) n2 = -n2;
    std::size_t first = m.indices.size();
    std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
    // The last step repeats the first position with t = 1, so the texture closes without running
    // backwards. `segments` must be above zero, as it divides.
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
        // Even offsets lie on the rx0 circle and odd ones on rx1, so i0 + 2 and i0 + 3 are the
        // next step's pair.
        m.indices.insert(m.indices.end(), {i0, i0 + 2, i0 + 3, i0, i0 + 3, i0 + 1});
    }
    FixWinding(m, first);
}

void AddAnnulusX(MeshData& m, float x, float r0, float r1, int segments, float facing) {
    // Used as the normal unscaled, so `facing` should be 1 or -1.
    glm::vec3 n(facing, 0.0f, 0.0f);
    std::size_t first = m.indices.size();
    std::uint32_t base = static_cast<std::uint32_t>(m.positions.size());
    for (int s = 0; s <= segments; ++s) {
        float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        glm::vec2 c(std::cos(a), std::sin(a));
        // The outer rim maps to a circle filling the texture, the inner one to its share of that:
        // r0 = 0.5 and r1 = 1 put the first inner point at u = 0.75. The lower bound keeps a zero
        // r1 from dividing.
        AddVertex(m, {x, r0 * c.x, r0 * c.y}, n, 0.5f + 0.5f * c * (r0 / std::max(r1, 1e-6f)));
        AddVertex(m, {x, r1 * c.x, r1 * c.y}, n, 0.5f + 0.5f * c);
    }
    for (int s = 0; s < segments; ++s) {
        std::uint32_t i0 = base + 2 * static_cast<std::uint32_t>(s);
        if (r0 > 1e-6f) {
            m.indices.insert(m.indices.end(), {i0, i0 + 2, i0 + 3, i0, i0 + 3, i0 + 1});
        } else {
            // With no hole the inner points coincide at the centre, so the other triangle would
            // have no area.
            m.indices.insert(m.indices.end(), {i0, i0 + 3, i0 + 1});
        }
    }
    FixWinding(m, first);
}

}  // namespace bd
