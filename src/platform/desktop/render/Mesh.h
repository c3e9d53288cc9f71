#pragma once

#include <cstdint>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace bd::gl {

// A mesh on the GPU: owns its vertex array, vertex buffer and index buffer. Move-only; needs a
// current GL context to create, upload and destroy. Vertex layout: position (location 0),
// normal (1), uv (2), interleaved floats.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(const MeshData& data);
    ~Mesh();
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Replaces the contents (re-uses the buffers). A mesh with an index past its vertices
    // uploads as empty (not Valid).
    void Upload(const MeshData& data);

    bool Valid() const { return vao_ != 0 && indexCount_ > 0; }
    GLuint Vao() const { return vao_; }
    int IndexCount() const { return indexCount_; }
    // Local bounds and bounding sphere (centre, radius) for culling.
    glm::vec3 BoundsMin() const { return boundsMin_; }
    glm::vec3 BoundsMax() const { return boundsMax_; }
    glm::vec4 BoundingSphere() const { return sphere_; }

    // Binds the vertex array and draws all triangles.
    void Draw() const;

private:
    void Release();

    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ebo_ = 0;
    int indexCount_ = 0;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    glm::vec4 sphere_{0.0f};
};

}  // namespace bd::gl
