#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace bd {

// CPU side of a mesh: what the generators below produce and `Mesh` uploads. Needs no GL, so
// meshes can be built and checked headless. Triangles wind counter-clockwise seen from the
// side the normal points to (front faces are CCW, back faces are culled).
//
// Axes of every generator: +Y up, +Z forward.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }

    // Appends another mesh (indices rebased).
    void Append(const MeshData& other);
    // Applies a transform to positions (and its normal matrix to normals, renormalised).
    void Transform(const glm::mat4& m);
    // Axis-aligned bounds of the positions ({0,0,0} twice when empty).
    void Bounds(glm::vec3* min, glm::vec3* max) const;
};

// Returns an empty string when the mesh is well formed: equal attribute counts, a whole
// number of triangles, indices in range, unit normals, no degenerate triangles, and each
// triangle's winding agreeing with its vertex normals. Otherwise says what is wrong.
std::string ValidateMeshData(const MeshData& mesh);

// A box centred on the origin with the given full size; 24 vertices, 36 indices.
MeshData MakeBox(glm::vec3 size);

// A cylinder along Y, centred on the origin; `segments` sides (>= 3), smooth side normals,
// flat caps when `caps`.
MeshData MakeCylinder(float radius, float height, int segments, bool caps = true);

// A flat plane in XZ facing +Y, centred, split into `subdivisions` squares a side; UVs run
// 0..uvScale across it.
MeshData MakePlane(float sizeX, float sizeZ, int subdivisions = 1, float uvScale = 1.0f);

// A wedge: the floor is `width` (X) by `length` (Z) from z = 0 to z = length, rising from
// height 0 at z = 0 to `height` at z = length, with a vertical back face there.
MeshData MakeRamp(float width, float length, float height);

}  // namespace bd
