/*
 * Turns the mesh fields into a collider description and exposes their sizes to the Describer.
 */
#include "platform/physics/MeshCollider.h"

namespace bd {

ColliderDesc MeshCollider::Shape(const glm::vec3& scale) const {
    std::vector<glm::vec3> scaled;
    scaled.reserve(vertices.size());
    // Centre and scale go into the vertices, so the description's own centre stays zero. On one
    // axis, vertex 1 with center 2 and scale 3 gives 9.
    for (const glm::vec3& v : vertices) scaled.push_back((v + center) * scale);
    // Indices past the vertices would read outside the mesh: such triangles are left out.
    std::vector<std::uint32_t> kept;
    kept.reserve(triangles.size());
    // One or two indices left over at the end form no triangle and are skipped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (triangles[i] < vertices.size() && triangles[i + 1] < vertices.size() &&
            triangles[i + 2] < vertices.size())
            kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
    }
    return ColliderDesc::Mesh(std::move(scaled), std::move(kept));
}

void MeshCollider::Describe(Describer& d) {
    DescribeCollider(d);
    d.Property("vertexCount", [this] { return Value(static_cast<std::int64_t>(vertices.size())); });
    d.Property("triangleCount",
               [this] { return Value(static_cast<std::int64_t>(triangles.size() / 3)); });
}

}  // namespace bd
