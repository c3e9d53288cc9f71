/*
 * Builds a sphere shape from the collider's fields, using absolute values so that a negative
 * radius or mirrored scale still gives a positive size.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace bd {

ColliderDesc SphereCollider::Shape(const glm::vec3& scale) const {
    const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    ColliderDesc d = ColliderDesc::Sphere(std::fabs(radius) * s);
    d.centre = center * scale;
    return d;
}

void SphereCollider::Describe(Describer& d) {
    DescribeCollider(d);
    d.Field("radius", radius);
}

}  // namespace bd
