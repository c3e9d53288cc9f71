#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/MeshData.h"

namespace bd {

// Building blocks of mesh generators: vertices, flat polygons, lofts, prisms and surfaces of
// revolution appended to a MeshData. Each keeps the winding counter-clockwise around the
// normals it gives, so generators only need the right normals.

inline std::uint32_t AddVertex(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// The unit normal of a triangle, or zero when it is degenerate.
inline glm::vec3 FaceNormal(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    return len > 1e-12f ? n / len : glm::vec3(0.0f);
}

glm::vec3 Centroid(const std::vector<glm::vec3>& pts);

// Makes each triangle from `firstIndex` on wind counter-clockwise around its vertex normals.
void FixWinding(MeshData& m, std::size_t firstIndex);

// A flat polygon (a quad or a triangle) facing `outward`: its own vertices with the face
// normal, turned to agree with `outward`.
void AddFlatPolygon(MeshData& m, const std::vector<glm::vec3>& pts, glm::vec3 outward,
                    const std::vector<glm::vec2>& uvs = {});

// A convex solid from two rings of points (front ring and back ring, same count, in order
// around): the two caps and the side quads, flat shaded, oriented away from the centroid.
void AddConvexLoft(MeshData& m, const std::vector<glm::vec3>& front,
                   const std::vector<glm::vec3>& back);

// Extrudes a simple polygon given in the (z, y) plane across X. The half width varies linearly
// with y: hw0 at y0, hw1 at y1. Flat shaded; the polygon may be concave (wheel arches).
void AddTaperedPrism(MeshData& m, std::vector<glm::vec2> profileZY, float y0, float hw0, float y1,
                     float hw1, float uvScale);

// A band of a surface of revolution about X: the profile segment from (r0, x0) to (r1, x1)
// turned through a full circle, normals from the segment's 2D normal pointing away from
// `inside` (a point in the (r, x) plane inside the solid).
void AddRevolvedBand(MeshData& m, glm::vec2 rx0, glm::vec2 rx1, glm::vec2 inside, int segments,
                     float v0, float v1);

// A flat disc or annulus in the plane x = x facing +X (facing = 1) or -X (facing = -1).
void AddAnnulusX(MeshData& m, float x, float r0, float r1, int segments, float facing);

}  // namespace bd
