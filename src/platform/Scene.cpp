#include "platform/Scene.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/physics/ScenePhysics.h"

namespace bd {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Routine frames may refer to their components: drop them before the components go.
    routines_.clear();
    live_ = false;
    for (auto* c : components_) {
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    }
    for (auto* c : components_)
        if (c->awoken_) c->OnDestroy();
}

ScenePhysics& Scene::physics() {
    if (!physics_) physics_ = std::make_unique<ScenePhysics>(*this);
    return *physics_;
}

void Scene::StepPhysics(double dt) { physics().Frame(dt); }

GameObject* Scene::CreateObject(std::string objectName, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject* o = objects_.back().get();
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
    }
    return o;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (auto& c : o->components_) c->destroyed_ = true;
        stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
    RefreshLiveness(*object);
    pendingDestroy_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    component->destroyed_ = true;
    if (component->live_) {
        component->live_ = false;
        StopAllRoutines(*component);
        component->OnDisable();
    }
    pendingComponents_.push_back(component);
}

GameObject* Scene::Find(const std::string& objectName, bool includeInactive) const {
    for (auto& o : objects_)
        if (o->name == objectName && !o->destroyed_ && (includeInactive || o->activeInHierarchy()))
            return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

std::vector<Component*> Scene::ComponentsNamed(const std::string& type) const {
    std::vector<Component*> out;
    for (auto* c : components_)
        if (!c->destroyed_ && type == c->TypeName()) out.push_back(c);
    return out;
}

bool Scene::Eligible(const Component& c, bool includeInactive) {
    if (c.destroyed_) return false;
    return includeInactive || c.object_->activeInHierarchy();
}

void Scene::Register(Component& c) {
    components_.push_back(&c);
    if (!live_) return;
    GameObject& o = c.gameObject();
    if (o.activeInHierarchy() && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (o.activeInHierarchy() && c.enabled_ && !c.destroyed_ && !c.live_) {
        c.live_ = true;
        c.OnEnable();
    }
}

void Scene::RefreshLiveness(GameObject& root) {
    if (!live_) return;
    bool shown = root.activeInHierarchy();
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        if (shown && !c.awoken_ && !c.destroyed_) {
            c.awoken_ = true;
            c.Awake();
            shown = root.activeInHierarchy();  // Awake may hide its own object
        }
        bool should = shown && c.enabled_ && !c.destroyed_;
        if (should && !c.live_) {
            c.live_ = true;
            c.OnEnable();
            shown = root.activeInHierarchy();  // and so may OnEnable
        } else if (!should && c.live_) {
            c.live_ = false;
            StopAllRoutines(c);
            c.OnDisable();
        }
    }
    auto children = root.children_;
    for (auto* child : children) RefreshLiveness(*child);
}

void Scene::Activate() {
    live_ = true;
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->parent_) roots.push_back(o.get());
    for (auto* r : roots) RefreshLiveness(*r);
}

void Scene::RunStarts() {
    auto snapshot = components_;
    for (auto* c : snapshot) {
        if (c->live_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
}

void Scene::RunHook(void (Component::*hook)()) {
    auto snapshot = components_;
    for (auto* c : snapshot)
        if (c->live_ && c->started_) (c->*hook)();
}

void Scene::Step(RoutineSlot& slot) {
    slot.routine.Resume();
    if (slot.routine.Done()) {
        slot.stopped = true;
        return;
    }
    const Time& t = engine_->time;
    slot.suspendedFrame = t.frameCount;
    if (slot.routine.Wait() == RoutineWait::Seconds) slot.resumeAt = t.time + slot.routine.WaitSeconds();
}

void Scene::StartRoutine(Component& owner, const std::string& routineName, Routine routine) {
    if (!owner.live_ || !routine.Valid()) return;
    routines_.push_back(std::make_unique<RoutineSlot>(RoutineSlot{&owner, routineName, std::move(routine)}));
    Step(*routines_.back());
}

void Scene::StopRoutine(Component& owner, const std::string& routineName) {
    for (auto& s : routines_)
        if (s->owner == &owner && s->name == routineName) s->stopped = true;
}

void Scene::StopAllRoutines(Component& owner) {
    for (auto& s : routines_)
        if (s->owner == &owner) s->stopped = true;
}

std::size_t Scene::RoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->stopped; }));
}

void Scene::ResumeRoutines(bool endOfFrame) {
    const Time& t = engine_->time;
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineSlot* s = routines_[i].get();
        if (s->stopped) continue;
        RoutineWait w = s->routine.Wait();
        bool due = false;
        if (endOfFrame)
            due = w == RoutineWait::EndOfFrame;
        else if (s->suspendedFrame < t.frameCount)
            due = w == RoutineWait::NextFrame || (w == RoutineWait::Seconds && t.time >= s->resumeAt);
        if (due) Step(*s);
    }
    std::erase_if(routines_, [](auto& s) { return s->stopped; });
}

void Scene::DestroyNow(GameObject& object) {
    auto children = object.children_;
    for (auto* child : children) DestroyNow(*child);
    for (auto& c : object.components_) {
        if (c->awoken_) c->OnDestroy();
        std::erase(components_, c.get());
    }
    if (object.parent_) std::erase(object.parent_->children_, &object);
    std::erase_if(objects_, [&object](auto& o) { return o.get() == &object; });
}

void Scene::FlushDestroyed() {
    if (pendingDestroy_.empty() && pendingComponents_.empty()) return;
    std::erase_if(routines_, [](auto& s) { return s->stopped; });
    // Components first: their objects, even those going too, are all still there.
    for (Component* c : std::exchange(pendingComponents_, {})) {
        if (c->awoken_) c->OnDestroy();
        std::erase(components_, c);
        std::erase_if(c->object_->components_, [c](auto& owned) { return owned.get() == c; });
    }
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto* o : pending) {
        bool stillThere = std::any_of(objects_.begin(), objects_.end(),
                                      [o](auto& p) { return p.get() == o; });
        if (stillThere) DestroyNow(*o);
    }
}

}  // namespace bd
