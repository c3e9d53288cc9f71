#include "platform/render/TrailStrip.h"

#include <algorithm>

namespace bd {

void TrailStrip::AddPoint(glm::vec3 position, glm::vec3 normal) {
    float len = glm::length(normal);
    normal = len > 1e-6f ? normal / len : glm::vec3(0.0f, 1.0f, 0.0f);
    if (open_ && !points_.empty()) {
        Point& head = points_.back();
        // Keep the head following until it is far enough from the point before it.
        bool hasPrev = points_.size() >= 2 && !points_[points_.size() - 2].breakAfter;
        if (glm::distance(head.position, position) < minVertexDistance) {
            if (hasPrev) {
                head.position = position;
                head.normal = normal;
                head.age = 0.0f;
            }
            return;
        }
    }
    points_.push_back({position, normal, 0.0f, false});
    open_ = true;
    while (points_.size() > maxPoints) points_.pop_front();
}

void TrailStrip::Break() {
    if (open_ && !points_.empty()) points_.back().breakAfter = true;
    open_ = false;
}

void TrailStrip::Update(float dt) {
    for (auto& p : points_) p.age += dt;
    while (!points_.empty() && points_.front().age >= lifetime) points_.pop_front();
    if (points_.empty()) open_ = false;
}

void TrailStrip::Clear() {
    points_.clear();
    open_ = false;
}

void TrailStrip::BuildGeometry(std::vector<FxVertex>& out, float lift) const {
    const std::size_t n = points_.size();
    if (n < 2) return;
    auto fade = [&](const Point& p) {
        float t = lifetime > 0.0f ? std::clamp(1.0f - p.age / lifetime, 0.0f, 1.0f) : 1.0f;
        return glm::vec4(color.r, color.g, color.b, color.a * t);
    };
    auto side = [&](std::size_t i) {
        // Tangent from the neighbours within the same strip.
        glm::vec3 t(0.0f);
        if (i + 1 < n && !points_[i].breakAfter) t += points_[i + 1].position - points_[i].position;
        if (i > 0 && !points_[i - 1].breakAfter) t += points_[i].position - points_[i - 1].position;
        glm::vec3 s = glm::cross(points_[i].normal, t);
        float l = glm::length(s);
        return l > 1e-6f ? s / l : glm::vec3(1.0f, 0.0f, 0.0f);
    };
    const float hw = 0.5f * width;
    float along = 0.0f;
    glm::vec3 sideA = side(0);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Point& a = points_[i];
        const Point& b = points_[i + 1];
        glm::vec3 sideB = side(i + 1);
        float segLen = glm::distance(a.position, b.position);
        if (!a.breakAfter) {
            glm::vec3 pa = a.position + a.normal * lift, pb = b.position + b.normal * lift;
            FxVertex al{pa - sideA * hw, fade(a), {along, 0.0f}};
            FxVertex ar{pa + sideA * hw, fade(a), {along, 1.0f}};
            FxVertex bl{pb - sideB * hw, fade(b), {along + segLen, 0.0f}};
            FxVertex br{pb + sideB * hw, fade(b), {along + segLen, 1.0f}};
            out.insert(out.end(), {al, ar, br, al, br, bl});
            along += segLen;
        } else {
            along = 0.0f;
        }
        sideA = sideB;
    }
}

}  // namespace bd
