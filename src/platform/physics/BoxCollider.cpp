/*
 * Describes a box shape from the scaled edge lengths.
 */
#include "platform/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace bd {

ColliderDesc BoxCollider::Shape(const glm::vec3& scale) const {
    // The absolute value keeps mirrored scales valid: size 2 at scale -3 gives half extent 3.
    ColliderDesc d = ColliderDesc::Box(glm::abs(size * scale) * 0.5f);
    d.centre = center * scale;
    return d;
}

void BoxCollider::Describe(Describer& d) {
    DescribeCollider(d);
    d.Field("sizeX", size.x);
    d.Field("sizeY", size.y);
    d.Field("sizeZ", size.z);
}

}  // namespace bd
