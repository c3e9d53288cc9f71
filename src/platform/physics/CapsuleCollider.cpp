/*
 * Describes a capsule shape from the scaled radius and height.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace bd {

ColliderDesc CapsuleCollider::Shape(const glm::vec3& scale) const {
    const float across = std::max(std::fabs(scale.x), std::fabs(scale.z));
    const float r = std::fabs(radius) * across;
    // Height never drops below the two caps: radius 0.5 and height 2 at scale (1, 0.25, 3) give r
    // 1.5 and height 3, not 0.5.
    ColliderDesc d = ColliderDesc::Capsule(r, std::max(2.f * r, std::fabs(height * scale.y)));
    d.centre = center * scale;
    return d;
}

void CapsuleCollider::Describe(Describer& d) {
    DescribeCollider(d);
    d.Field("radius", radius);
    d.Field("height", height);
}

}  // namespace bd
