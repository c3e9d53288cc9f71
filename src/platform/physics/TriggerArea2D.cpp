/*
 * Keeps a flat trigger area in the physics world in line with its object: made before the first
 * step after enabling, refreshed after the steps when changed, and destroyed on disable or
 * destroy.
 */
#include "platform/physics/TriggerArea2D.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScenePhysics.h"

namespace bd {

Area2DDesc TriggerArea2D::Area() const {
    GameObject& o = gameObject();
    glm::vec3 p = o.WorldPosition();
    glm::vec3 forward = o.WorldRotation() * glm::vec3(0, 0, 1);
    Area2DDesc d;
    d.centre = {p.x, p.z};
    d.halfExtents = glm::abs(size) * 0.5f;
    // The heading is the angle of the object's Z axis on the ground plane: forward (0, 0, 1) gives
    // 0 and (1, 0, 0) gives a quarter turn.
    d.yaw = std::atan2(forward.x, forward.z);
    d.layerMask = layerMask;
    d.user = &o;
    return d;
}

void TriggerArea2D::OnEnable() {
    physics_ = &scene().physics();
    physics_->Track(*this);
}

void TriggerArea2D::Remove() {
    if (!physics_) return;
    physics_->Untrack(*this);
    if (handle_.Valid()) physics_->world().DestroyArea2D(handle_);
    // Both OnDisable and OnDestroy come here; the cleared handle keeps the second call from
    // destroying the area again and lets a later enable make a new one.
    handle_ = {};
}

void TriggerArea2D::OnDisable() { Remove(); }

void TriggerArea2D::OnDestroy() { Remove(); }

void TriggerArea2D::BeforeStep() {
    if (!handle_.Valid()) handle_ = physics_->world().CreateArea2D(Area());
}

void TriggerArea2D::AfterSteps() {
    if (!handle_.Valid()) return;
    Area2DDesc now = Area();
    const Area2DDesc* was = physics_->world().Area2D(handle_);
    if (!was || was->centre != now.centre || was->halfExtents != now.halfExtents ||
        was->yaw != now.yaw || was->layerMask != now.layerMask)
        physics_->world().SetArea2D(handle_, now);
}

void TriggerArea2D::Describe(Describer& d) {
    d.Field("sizeX", size.x);
    d.Field("sizeZ", size.y);
    d.Field("layerMask", layerMask);
}

}  // namespace bd
