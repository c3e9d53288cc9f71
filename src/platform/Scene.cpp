/*
 * Owns a scene's objects and drives their components from Awake to OnDestroy. Register gives each
 * component a rising order number and files it in the lists that later calls walk; RefreshLiveness
 * switches components on and off; RunStarts takes newly live ones from a heap, and until then
 * RunHook passes them over. Destroy flags, disables and queues, while FlushDestroyed frees the
 * memory later, so pointers in the lists stay good during a hook. State flags such as awoken_ and
 * live_ are set before the matching callback, so a nested call does not repeat it.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <functional>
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
    // Two passes, so that each live component has had OnDisable before the first OnDestroy.
    // Components that never had Awake get no OnDestroy.
    for (auto* c : components_) {
        if (c->live_) {
            c->live_ = false;
            c->OnDisable();
        }
    }
    for (auto* c : components_)
        if (c->awoken_) c->OnDestroy();
}

// Made on first use, and StepPhysics counts as a use.
ScenePhysics& Scene::physics() {
    if (!physics_) physics_ = std::make_unique<ScenePhysics>(*this);
    return *physics_;
}

void Scene::StepPhysics(double dt) { physics().Frame(dt); }

GameObject* Scene::CreateObject(std::string objectName, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject* o = objects_.back().get();
    // Numbers start at 1, since Retag takes 0 to mean an object that this scene did not make. They
    // also give the order of the tag lists.
    o->created_ = ++objectsMade_;
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
    }
    return o;
}

// Flags the whole subtree before any callback runs, so an OnDisable already sees all of it as
// destroyed. Flagging the components too keeps a later Destroy of one of them from queueing it.
// Only the top object is queued, as DestroyNow takes its children along.
void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    ++structureVersion_;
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
    ++structureVersion_;
    component->destroyed_ = true;
    if (component->live_) {
        // Cleared before OnDisable, so that StartRoutine refuses a routine the callback tries to
        // start on this component.
        component->live_ = false;
        LivenessChanged(*component);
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
    // Untagged objects are not in tagged_, so they take a scan of all objects. Both ways go in
    // creation order and give the earliest active match.
    if (tag.empty()) {
        for (auto& o : objects_)
            if (o->tag.empty() && o->activeInHierarchy()) return o.get();
        return nullptr;
    }
    const auto list = tagged_.find(tag);
    if (list == tagged_.end()) return nullptr;
    for (GameObject* o : list->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    if (tag.empty()) {
        for (auto& o : objects_)
            if (o->tag.empty() && o->activeInHierarchy()) out.push_back(o.get());
        return out;
    }
    const auto list = tagged_.find(tag);
    if (list == tagged_.end()) return out;
    for (GameObject* o : list->second)
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

void Scene::Untag(GameObject& object, const std::string& tag) {
    if (tag.empty()) return;
    const auto list = tagged_.find(tag);
    if (list == tagged_.end()) return;
    std::erase(list->second, &object);
    if (list->second.empty()) tagged_.erase(list);
}

// Expects object.tag to hold the new tag already, with the old one in `from`. The object goes in
// by creation number, not at the end: number 7 lands between 5 and 9, so tag searches give the
// same order as a scan of objects_.
void Scene::Retag(GameObject& object, const std::string& from) {
    if (object.created_ == 0) return;  // not made by this scene, so never found by it
    Untag(object, from);
    if (object.tag.empty()) return;
    std::vector<GameObject*>& list = tagged_[object.tag.str()];
    const auto at = std::upper_bound(
        list.begin(), list.end(), object.created_,
        [](std::uint64_t made, const GameObject* o) { return made < o->created_; });
    list.insert(at, &object);
}

std::vector<Component*> Scene::ComponentsNamed(const std::string& type) const {
    std::vector<Component*> out;
    for (auto* c : components_)
        if (!c->destroyed_ && type == c->TypeName()) out.push_back(c);
    return out;
}

// Whether the component itself is enabled plays no part here.
bool Scene::Eligible(const Component& c, bool includeInactive) {
    if (c.destroyed_) return false;
    return includeInactive || c.object_->activeInHierarchy();
}

// The standard heap functions keep the greatest element in front; comparing with > makes that the
// lowest order number, the earliest in the scene.
bool Scene::LaterInScene(const Component* a, const Component* b) { return a->order_ > b->order_; }

void Scene::Register(Component& c) {
    ++structureVersion_;
    c.order_ = nextOrder_++;
    components_.push_back(&c);
    for (int h = 0; h < kHookCount; ++h)
        if (c.hooks_ & HookBit(static_cast<Hook>(h)))
            hooked_[static_cast<std::size_t>(h)].push_back(&c);
    // Before Activate a component is only filed; Activate then wakes and enables it through
    // RefreshLiveness.
    if (!live_) return;
    GameObject& o = c.gameObject();
    if (o.activeInHierarchy() && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Everything is asked afresh, because Awake may have hidden the object, or disabled or
    // destroyed the component.
    if (o.activeInHierarchy() && c.enabled_ && !c.destroyed_ && !c.live_) {
        c.live_ = true;
        LivenessChanged(c);
        BecameLive(c);
        c.OnEnable();
    }
}

// Queues a component for its one Start. The flag keeps it from entering the heap twice when it is
// hidden and shown again before RunStarts.
void Scene::BecameLive(Component& c) {
    if (c.started_ || c.queuedForStart_) return;
    c.queuedForStart_ = true;
    startQueue_.push_back(&c);
    std::push_heap(startQueue_.begin(), startQueue_.end(), LaterInScene);
}

void Scene::Unregister(Component& c) {
    ++structureVersion_;
    LivenessChanged(c);
    const auto at = std::find(components_.begin(), components_.end(), &c);
    if (at == components_.end()) return;
    const auto index = static_cast<std::size_t>(at - components_.begin());
    components_.erase(at);
    for (int h = 0; h < kHookCount; ++h)
        if (c.hooks_ & HookBit(static_cast<Hook>(h)))
            std::erase(hooked_[static_cast<std::size_t>(h)], &c);
    if (c.queuedForStart_) {
        std::erase(startQueue_, &c);
        // Taking an element out of the middle breaks the heap order, so the heap is rebuilt.
        std::make_heap(startQueue_.begin(), startQueue_.end(), LaterInScene);
    }
    // scanned counts the components at the front of components_ that a type's list has already
    // covered. Removing index 4 when 10 are scanned moves the rest down, so the count becomes 9;
    // otherwise the next unscanned component would be skipped. An index at or past the count
    // changes nothing.
    for (auto& [key, list] : byType_) {
        if (index >= list.scanned) continue;
        --list.scanned;
        std::erase_if(list.hits, [&c](const TypeHit& hit) { return hit.component == &c; });
    }
}

// Brings the components of root and its descendants in line with what is shown. Awake asks only
// for a shown object, so a disabled component gets it too; OnEnable also needs enabled_. The walk
// is by index because a callback may add components to the same object.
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
            LivenessChanged(c);
            BecameLive(c);
            c.OnEnable();
            shown = root.activeInHierarchy();  // and so may OnEnable
        } else if (!should && c.live_) {
            c.live_ = false;
            LivenessChanged(c);
            StopAllRoutines(c);
            c.OnDisable();
        }
    }
    // A copy, since callbacks may change the list of children. Components of a child added
    // meanwhile are brought up by Register.
    auto children = root.children_;
    for (auto* child : children) RefreshLiveness(*child);
}

void Scene::Activate() {
    live_ = true;
    // The roots are collected first because callbacks may create objects, which can reallocate
    // objects_. live_ is already set by then, as RefreshLiveness does nothing without it.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->parent_) roots.push_back(o.get());
    for (auto* r : roots) RefreshLiveness(*r);
}

// Starts, in scene order, the live components registered before this call. A component shown
// by an earlier Start is started in the same pass when it comes later in the scene, and in the
// next pass otherwise, as a walk over the scene's list would.
void Scene::RunStarts() {
    if (startQueue_.empty()) return;
    // Suppose 5 is starting and the limit is 10. If it shows 3 and 7, 3 lies behind and waits for
    // the next pass, while 7 starts in this one; a component it creates gets 10 or more and waits
    // as well.
    const std::uint64_t limit = nextOrder_;
    std::uint64_t reached = 0;
    std::vector<Component*> later;
    while (!startQueue_.empty()) {
        std::pop_heap(startQueue_.begin(), startQueue_.end(), LaterInScene);
        Component* c = startQueue_.back();
        startQueue_.pop_back();
        // Kept aside until the loop ends, since pushed back now it would be popped again at once.
        // queuedForStart_ stays set, so BecameLive does not add it a second time.
        if (c->order_ >= limit || c->order_ < reached) {
            later.push_back(c);
            continue;
        }
        reached = c->order_;
        c->queuedForStart_ = false;
        // One that is hidden by now is dropped without a Start; BecameLive queues it again when it
        // is next shown.
        if (c->live_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    for (Component* c : later) {
        startQueue_.push_back(c);
        std::push_heap(startQueue_.begin(), startQueue_.end(), LaterInScene);
    }
}

void Scene::RunHook(Hook hook) {
    // Indexed by the value of Hook, so the entries have to stay in the order of that enum.
    static constexpr void (Component::*kHooks[kHookCount])() = {
        &Component::Update, &Component::LateUpdate, &Component::OnGUI, &Component::FixedUpdate};
    const auto which = static_cast<std::size_t>(hook);
    const std::vector<Component*>& list = hooked_[which];
    // Indexed, not iterated: a hook may add components (appended, so not called this time).
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c->live_ && c->started_) (c->*kHooks[which])();
    }
}

void Scene::Step(RoutineSlot& slot) {
    slot.routine.Resume();
    if (slot.routine.Done()) {
        slot.stopped = true;
        return;
    }
    const Time& t = engine_->time;
    // Noted after the resume, so ResumeRoutines can tell a wait begun in this frame from an older
    // one. A wait of 0.5 seconds begun at time 2 is due at 2.5.
    slot.suspendedFrame = t.frameCount;
    if (slot.routine.Wait() == RoutineWait::Seconds)
        slot.resumeAt = t.time + slot.routine.WaitSeconds();
}

// Runs the routine at once up to its first wait. A routine for an owner that is not live is
// dropped without running.
void Scene::StartRoutine(Component& owner, const std::string& routineName, Routine routine) {
    if (!owner.live_ || !routine.Valid()) return;
    // Each slot has its own allocation, so it stays put when the routine being stepped starts
    // another and routines_ grows.
    routines_.push_back(
        std::make_unique<RoutineSlot>(RoutineSlot{&owner, routineName, std::move(routine)}));
    Step(*routines_.back());
}

// Only marks the slots, because the caller may be the very routine being stopped, whose frame
// cannot be freed while it runs. It goes on to its next wait and is not resumed after that.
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
    // Routines started during this pass lie past the count; StartRoutine has already given them
    // their first step.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineSlot* s = routines_[i].get();
        if (s->stopped) continue;
        RoutineWait w = s->routine.Wait();
        bool due = false;
        // Outside the end of the frame, a wait has to come from an earlier frame, so even
        // WaitForSeconds(0) lasts until the next one.
        if (endOfFrame)
            due = w == RoutineWait::EndOfFrame;
        else if (s->suspendedFrame < t.frameCount)
            due =
                w == RoutineWait::NextFrame || (w == RoutineWait::Seconds && t.time >= s->resumeAt);
        if (due) Step(*s);
    }
    std::erase_if(routines_, [](auto& s) { return s->stopped; });
}

// Frees a subtree, children first. The children are copied because each one erases itself from its
// parent's list on the way out.
void Scene::DestroyNow(GameObject& object) {
    auto children = object.children_;
    for (auto* child : children) DestroyNow(*child);
    for (auto& c : object.components_) {
        if (c->awoken_) c->OnDestroy();
        Unregister(*c);
    }
    if (object.parent_) std::erase(object.parent_->children_, &object);
    ++canvasVersion_;
    // tagged_ holds plain pointers, so the object leaves it before the erase below frees the
    // object. Nothing may use `object` after that erase.
    Untag(object, object.tag);
    std::erase_if(objects_, [&object](auto& o) { return o.get() == &object; });
}

void Scene::FlushDestroyed() {
    if (pendingDestroy_.empty() && pendingComponents_.empty()) return;
    // Stopped routines go first, as their frames may refer to the components freed below.
    std::erase_if(routines_, [](auto& s) { return s->stopped; });
    // Components first: their objects, even those going too, are all still there.
    for (Component* c : std::exchange(pendingComponents_, {})) {
        if (c->awoken_) c->OnDestroy();
        Unregister(*c);
        // This frees the component, so it comes after OnDestroy and Unregister.
        std::erase_if(c->object_->components_, [c](auto& owned) { return owned.get() == c; });
    }
    // Moved out so that an OnDestroy that destroys another object adds to the emptied queue, for
    // the next flush, and not to the list being walked.
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto* o : pending) {
        // An entry may have gone with its parent: an object created under an already destroyed one
        // and then destroyed itself is queued separately. The check compares addresses and does
        // not read the object.
        bool stillThere =
            std::any_of(objects_.begin(), objects_.end(), [o](auto& p) { return p.get() == o; });
        if (stillThere) DestroyNow(*o);
    }
}

}  // namespace bd
