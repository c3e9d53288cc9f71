/*
 * Tests whether a car's wheels stand within a bay. BayRectOf turns the bay's box collider into a
 * frame and half sizes, and CarFullyInside brings the footprint corners of each wheel into that
 * frame to compare them. Height plays no part.
 */
#include "platform/carkit/BayFootprint.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/PlayerVehicle.h"

namespace bd {

BayRect BayRectOf(const GameObject& bay) {
    BayRect r;
    auto* box = bay.GetComponent<BoxCollider>();
    if (!box) return r;
    const glm::vec3 scale = WorldScaleOf(bay);
    glm::mat4 m = bay.WorldMatrix();
    // Take the scale out of the frame so that distances in it are metres.
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] > 0.f) m[axis] /= scale[axis];
    // The frame no longer carries scale, so the centre is scaled here: an offset of 1 at scale 2
    // moves it 2 metres.
    r.world = glm::translate(m, box->center * scale);
    // A size of 3 at scale 2 gives a half size of 3.
    r.halfSize = {std::fabs(box->size.x * scale.x) * 0.5f, std::fabs(box->size.z * scale.z) * 0.5f};
    r.valid = std::isfinite(r.halfSize.x) && std::isfinite(r.halfSize.y);
    return r;
}

bool CarFullyInside(const PlayerVehicle& car, const BayRect& bay, float tyreHalfWidth) {
    if (!bay.valid) return false;
    std::vector<WheelCollider*> wheels;
    car.gameObject().GetComponentsInChildren(wheels);
    if (wheels.empty()) return false;
    const glm::mat4 toBay = glm::inverse(bay.world);
    const glm::quat heading = car.rotation();
    const glm::vec3 forward = heading * glm::vec3(0, 0, 1);
    const glm::vec3 side = heading * glm::vec3(1, 0, 0);
    for (WheelCollider* w : wheels) {
        glm::vec3 centre;
        glm::quat turn;
        w->GetWorldPose(centre, turn);
        for (float f : {-1.f, 1.f})
            for (float s : {-1.f, 1.f}) {
                glm::vec3 corner = centre + forward * (f * w->radius) + side * (s * tyreHalfWidth);
                glm::vec4 local = toBay * glm::vec4(corner, 1.f);
                // Written as a negated test so that a NaN coordinate counts as outside; a corner
                // exactly on the line is inside.
                if (!(std::fabs(local.x) <= bay.halfSize.x && std::fabs(local.z) <= bay.halfSize.y))
                    return false;
            }
    }
    return true;
}

}  // namespace bd
