/*
 * Reaches the scene, the engine and its services through the owning object, so none of these calls
 * works before the component is attached to one, for instance in its constructor.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace bd {

Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }
ProgressStore& Component::store() const { return engine().store; }
Input& Component::input() const { return engine().input; }
const Time& Component::time() const { return engine().time; }
Log& Component::log() const { return engine().log; }

void Component::SetEnabled(bool on) {
    // Setting the value it already has does nothing, so the scene works out liveness again only
    // after a real change.
    if (enabled_ == on) return;
    enabled_ = on;
    scene().RefreshLiveness(*object_);
}

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::StartRoutine(const std::string& name, Routine routine) {
    scene().StartRoutine(*this, name, std::move(routine));
}
void Component::StopRoutine(const std::string& name) { scene().StopRoutine(*this, name); }
void Component::StopAllRoutines() { scene().StopAllRoutines(*this); }

}  // namespace bd
