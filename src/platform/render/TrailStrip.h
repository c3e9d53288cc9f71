#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include <glm/glm.hpp>

namespace bd {

// One vertex of the blended geometry the renderer draws for trails and particles.
struct FxVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 uv;  // trails: (along, across 0..1); particles: corner (-1..1) for the round falloff
};

// Skid marks: a strip of quads laid along the points it is given, `width` wide, lying on the
// surface whose normal comes with each point, fading out over `lifetime` seconds. CPU only;
// the renderer draws it.
class TrailStrip {
public:
    struct Point {
        glm::vec3 position;
        glm::vec3 normal;
        float age = 0.0f;
        bool breakAfter = false;  // no quad from this point to the next
    };

    float width = 0.22f;
    float lifetime = 8.0f;           // seconds until a point has faded out
    float minVertexDistance = 0.15f; // closer points replace the strip's head instead
    glm::vec4 color{0.04f, 0.04f, 0.04f, 0.65f};
    std::size_t maxPoints = 4096;    // oldest points go first beyond this

    // Extends the current strip (a tyre still skidding) to `position`.
    void AddPoint(glm::vec3 position, glm::vec3 normal = {0.0f, 1.0f, 0.0f});
    // Ends the current strip (the tyre stopped skidding); the next point starts a new one.
    void Break();
    // Ages the points and drops those older than `lifetime`.
    void Update(float dt);
    void Clear();

    std::size_t PointCount() const { return points_.size(); }
    const std::deque<Point>& Points() const { return points_; }
    // Appends two triangles a segment (six vertices), lifted `lift` metres along the normals.
    void BuildGeometry(std::vector<FxVertex>& out, float lift = 0.01f) const;

private:
    std::deque<Point> points_;
    bool open_ = false;  // the last point belongs to a strip still being extended
};

}  // namespace bd
