/*
 * Copies mesh data into GPU buffers and draws it as indexed triangles. Upload interleaves the
 * vertex attributes, fills both buffers, checks the indices and works out the bounds; Draw then
 * needs only the vertex array and the index count. A count of 0 marks a mesh that must not be
 * drawn, whether it is new, moved from or refused for a bad index.
 */
#include "platform/desktop/render/Mesh.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace bd::gl {

Mesh::Mesh(const MeshData& data) { Upload(data); }

Mesh::~Mesh() { Release(); }

// The members start from their zero defaults, so the Release inside the assignment has nothing to
// free.
Mesh::Mesh(Mesh&& other) noexcept { *this = std::move(other); }

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this != &other) {
        Release();
        vao_ = std::exchange(other.vao_, 0);
        vbo_ = std::exchange(other.vbo_, 0);
        ebo_ = std::exchange(other.ebo_, 0);
        indexCount_ = std::exchange(other.indexCount_, 0);
        boundsMin_ = other.boundsMin_;
        boundsMax_ = other.boundsMax_;
        sphere_ = other.sphere_;
    }
    return *this;
}

void Mesh::Release() {
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    vao_ = vbo_ = ebo_ = 0;
    indexCount_ = 0;
}

void Mesh::Upload(const MeshData& data) {
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ebo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        // Eight floats make 32 bytes a vertex: position at byte 0, normal at 12, uv at 24.
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(6 * sizeof(float)));
    } else {
        glBindVertexArray(vao_);
        // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so the
        // vertex buffer has to be bound again.
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    }
    std::vector<float> interleaved;
    interleaved.reserve(data.positions.size() * 8);
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        const auto& p = data.positions[i];
        // The positions set the vertex count; a missing normal becomes straight up and a missing
        // uv zero.
        glm::vec3 n = i < data.normals.size() ? data.normals[i] : glm::vec3(0, 1, 0);
        glm::vec2 t = i < data.uvs.size() ? data.uvs[i] : glm::vec2(0.0f);
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Unbound only after the index upload, which goes to the index buffer of the bound vertex
    // array.
    glBindVertexArray(0);
    // An index past the vertices would make the GPU read outside the buffer: such a mesh is
    // kept empty (never drawn) instead.
    const std::size_t vertexCount = data.positions.size();
    const bool inRange = std::all_of(data.indices.begin(), data.indices.end(),
                                     [&](std::uint32_t i) { return i < vertexCount; });
    // Rounded down to whole triangles: 7 indices give 7 / 3 * 3 = 6.
    indexCount_ = inRange ? static_cast<int>(data.indices.size() / 3 * 3) : 0;
    data.Bounds(&boundsMin_, &boundsMax_);
    glm::vec3 c = 0.5f * (boundsMin_ + boundsMax_);
    float r = 0.0f;
    // The radius reaches the farthest vertex from the box's centre, not the box's corner, which
    // may lie farther out.
    for (const auto& p : data.positions) r = std::max(r, glm::length(p - c));
    sphere_ = glm::vec4(c, r);
}

void Mesh::Draw() const {
    if (!Valid()) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace bd::gl
