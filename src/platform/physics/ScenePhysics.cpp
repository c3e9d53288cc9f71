/*
 * Runs one scene's physics frame by frame and passes contact changes to components and listeners.
 * Frame turns elapsed time into fixed steps; in each, FixedUpdate runs first, then the bindings'
 * BeforeStep, then the world's step. After the last step the bindings copy results back, and then
 * contacts are delivered through Dispatch. The world is made on demand, so a scene that tracks
 * nothing and asks for no world does not pay for one.
 */
#include "platform/physics/ScenePhysics.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/physics/BodyBinding.h"
#include "platform/physics/PhysicsWorld.h"

namespace bd {
namespace {

using ContactHook = void (Component::*)(GameObject&);

ContactHook HookOf(ContactKind kind) {
    switch (kind) {
        case ContactKind::CollisionEnter:
            return &Component::OnCollisionEnter;
        case ContactKind::CollisionExit:
            return &Component::OnCollisionExit;
        case ContactKind::TriggerEnter:
            return &Component::OnTriggerEnter;
        case ContactKind::TriggerExit:
            return &Component::OnTriggerExit;
        case ContactKind::Trigger2DEnter:
            return &Component::OnTriggerEnter2D;
        case ContactKind::Trigger2DExit:
            return &Component::OnTriggerExit2D;
    }
    return &Component::OnCollisionEnter;
}

// Calls the hook on every live component of `target`. Components added by a hook are called
// too; destroyed ones are no longer live.
void CallHook(GameObject& target, ContactHook hook, GameObject& other) {
    if (target.destroyed()) return;
    const auto& components = target.components();
    // The size is read again on each pass and components are reached by index, because a hook may
    // add to the list and move its storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->IsActiveAndEnabled()) (c->*hook)(other);
    }
}

}  // namespace

ScenePhysics::ScenePhysics(Scene& scene) : scene_(scene) {}

ScenePhysics::~ScenePhysics() = default;

PhysicsWorld& ScenePhysics::world() {
    // A new world takes the engine's step length at this moment; Frame passes on later changes.
    if (!world_) {
        PhysicsSettings settings;
        settings.fixedTimeStep = static_cast<float>(scene_.engine().time.fixedDeltaTime);
        world_ = std::make_unique<PhysicsWorld>(settings);
        world_->SetContactCallback([this](const ContactEvent& e) { Dispatch(e); });
    }
    return *world_;
}

void ScenePhysics::Frame(double dt) {
    const double step = scene_.engine().time.fixedDeltaTime;
    clock_.SetStep(step);
    if (world_) world_->SetFixedTimeStep(static_cast<float>(step));
    lastSteps_ = clock_.Advance(dt);
    for (int i = 0; i < lastSteps_; ++i) {
        scene_.RunHook(Hook::FixedUpdate);
        // The first tracked component makes the world: its body is made in BeforeStep.
        if (!world_ && bindings_.empty()) continue;
        PhysicsWorld& w = world();
        // The callbacks run over a copy because they may track or untrack bindings, which changes
        // the original list. The tracked_ test skips a binding that was untracked earlier in the
        // same pass.
        snapshot_ = bindings_;
        for (BodyBinding* b : snapshot_)
            if (b->tracked_) b->BeforeStep();
        w.Step();
    }
    if (!world_) return;
    // The fraction is set before AfterSteps, where interpolated poses are read. This part also
    // runs in a frame that held no step, so interpolated objects keep moving between steps.
    world_->SetInterpolationAlpha(clock_.Alpha());
    snapshot_ = bindings_;
    for (BodyBinding* b : snapshot_)
        if (b->tracked_) b->AfterSteps();
    // Contacts go out last, so the hooks find objects already at their new poses.
    world_->DeliverEvents();
}

void ScenePhysics::Track(BodyBinding& binding) {
    if (binding.tracked_) return;
    binding.tracked_ = true;
    bindings_.push_back(&binding);
}

void ScenePhysics::Untrack(BodyBinding& binding) {
    if (!binding.tracked_) return;
    binding.tracked_ = false;
    std::erase(bindings_, &binding);
}

int ScenePhysics::AddContactListener(ContactListener listener) {
    listeners_.emplace_back(++nextListener_, std::move(listener));
    return nextListener_;
}

void ScenePhysics::RemoveContactListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void ScenePhysics::Dispatch(const ContactEvent& e) {
    auto* a = static_cast<GameObject*>(e.userA);
    auto* b = static_cast<GameObject*>(e.userB);
    if (!a || !b) return;
    ContactHook hook = HookOf(e.kind);
    CallHook(*a, hook, *b);
    CallHook(*b, hook, *a);
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        ContactListener listener = listeners_[i].second;  // a listener may remove itself
        listener(e.kind, *a, *b);
    }
}

}  // namespace bd
