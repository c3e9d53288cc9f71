#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/FixedStepClock.h"
#include "platform/physics/PhysicsTypes.h"

namespace bd {

class BodyBinding;
class GameObject;
class PhysicsWorld;
class Scene;

// The physics of one scene: its PhysicsWorld (made when first asked for), the fixed-step
// clock, the components whose bodies follow or drive their objects, and the delivery of
// contact changes to the components of both objects. Body user pointers are GameObject*.
class ScenePhysics {
  public:
    using ContactListener = std::function<void(ContactKind, GameObject& a, GameObject& b)>;

    explicit ScenePhysics(Scene& scene);
    ~ScenePhysics();
    ScenePhysics(const ScenePhysics&) = delete;
    ScenePhysics& operator=(const ScenePhysics&) = delete;

    PhysicsWorld& world();
    bool HasWorld() const { return world_ != nullptr; }

    // One frame of `dt` seconds of game time: the fixed steps it holds, each preceded by the
    // components' FixedUpdate; then the bodies' poses go back to their objects (interpolated
    // where asked) and the contact hooks run: OnCollisionEnter/Exit, OnTriggerEnter/Exit and
    // OnTriggerEnter2D/Exit2D on every live component of both objects, with the other object.
    void Frame(double dt);
    int LastStepCount() const { return lastSteps_; }

    // Bindings are called around the steps in the order they were tracked.
    void Track(BodyBinding& binding);
    void Untrack(BodyBinding& binding);

    // Observers of every contact change delivered (after the hooks); returns an id.
    int AddContactListener(ContactListener listener);
    void RemoveContactListener(int id);

  private:
    void Dispatch(const ContactEvent& e);

    Scene& scene_;
    FixedStepClock clock_;
    std::unique_ptr<PhysicsWorld> world_;
    std::vector<BodyBinding*> bindings_;
    std::vector<BodyBinding*> snapshot_;
    std::vector<std::pair<int, ContactListener>> listeners_;
    int nextListener_ = 0;
    int lastSteps_ = 0;
};

}  // namespace bd
