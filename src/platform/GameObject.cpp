/*
 * Keeps an object's place in the tree, its world transform and its components, and tells the scene
 * about each change that affects its tag lists, liveness or version counters. World values are
 * computed by walking up the parents on every call, so nothing cached can go stale.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <utility>

#include "platform/Scene.h"

namespace bd {

ObjectTag& ObjectTag::operator=(std::string value) {
    if (value == value_) return *this;
    // The new value is in place before the scene is told, and the old one goes along so it can
    // find the list the object was in.
    const std::string old = std::exchange(value_, std::move(value));
    owner_->scene_->Retag(*owner_, old);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const ObjectTag& t) { return out << t.value_; }

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), tag(*this), scene_(&scene) {}

bool GameObject::activeInHierarchy() const {
    // A destroyed parent hides its descendants just as an inactive one does.
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    active_ = on;
    // Stamped before liveness is refreshed, so hooks run by the refresh see the new place in the
    // showing order.
    if (on) shownAt_ = ++scene_->shows_;
    scene_->RefreshLiveness(*this);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // Walking up from the new parent also catches an object made its own parent. A cycle would
    // make the upward walks endless.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    // The local transform is left as it is, so the object moves in the world if the new parent is
    // placed differently. The counter rises before the refresh, so a CachedComponent asked during
    // it looks up again.
    ++scene_->structureVersion_;
    ++scene_->canvasVersion_;
    if (parent_) parent_->children_.push_back(this);
    scene_->RefreshLiveness(*this);
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    // All direct children are tried before any is searched deeper, so a direct match beats one
    // nested under an earlier sibling.
    for (auto* c : children_)
        if (c->name == childName) return c;
    for (auto* c : children_)
        if (auto* found = c->FindChild(childName)) return found;
    return nullptr;
}

glm::mat4 GameObject::WorldMatrix() const {
    glm::mat4 m = transform.Matrix();
    return parent_ ? parent_->WorldMatrix() * m : m;
}

glm::vec3 GameObject::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

glm::quat GameObject::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() * transform.rotation : transform.rotation;
}

void GameObject::SetWorldPosition(const glm::vec3& p) {
    // With an unrotated, unscaled parent at (10, 0, 0), the world point (12, 0, 0) is stored as
    // (2, 0, 0). A parent scaled to zero has no inverse.
    transform.position =
        parent_ ? glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(p, 1)) : p;
}

void GameObject::SetWorldRotation(const glm::quat& q) {
    transform.rotation = parent_ ? glm::inverse(parent_->WorldRotation()) * q : q;
}

Component* GameObject::GetComponentByTypeName(const std::string& type) const {
    // Matches the exact type name, whereas GetComponent also accepts derived types.
    for (auto& c : components_)
        if (!c->destroyed_ && type == c->TypeName()) return c.get();
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // The owner is set before registration, since the component reaches its scene only through it.
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_->Register(ref);
}

}  // namespace bd
