#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace bd {

class GameObject;
class Scene;

// An object's tag: read and compared as a string; setting it tells the object's scene, which
// keeps its tagged objects listed by tag, so that finding one by tag walks only those.
class ObjectTag {
  public:
    explicit ObjectTag(GameObject& owner) : owner_(&owner) {}
    ObjectTag(const ObjectTag&) = delete;
    ObjectTag& operator=(const ObjectTag& other) { return *this = std::string(other.value_); }
    ObjectTag& operator=(std::string value);

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }
    bool empty() const { return value_.empty(); }
    void clear() { *this = std::string(); }

    friend bool operator==(const ObjectTag& a, std::string_view b) { return a.value_ == b; }
    friend bool operator==(const ObjectTag& a, const ObjectTag& b) { return a.value_ == b.value_; }
    friend std::ostream& operator<<(std::ostream& out, const ObjectTag& t);

  private:
    GameObject* owner_;
    std::string value_;
};

// An object of a scene: a name, a tag, a shown flag, a place in the parent tree, a transform and
// the components that give it behaviour. Objects belong to their scene and die with it.
class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    ObjectTag tag;
    Transform transform;  // relative to the parent

    Scene& scene() const { return *scene_; }

    void SetActive(bool on);
    bool activeSelf() const { return active_; }
    // Shown: active itself and every parent active.
    bool activeInHierarchy() const;
    bool destroyed() const { return destroyed_; }
    // Expires when the object is freed, so a holder of a plain pointer can tell (ObjectRef).
    std::weak_ptr<const void> lifetime() const { return lifetime_; }
    // Counts up each time the object is shown after having been hidden, in its scene's count
    // (0: never shown again since it was made), so that a dialog shown later lies over one
    // shown earlier.
    std::uint64_t shownAt() const { return shownAt_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* parent);
    GameObject* FindChild(const std::string& childName) const;  // direct or deeper, first in order

    glm::mat4 WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    glm::quat WorldRotation() const;
    void SetWorldPosition(const glm::vec3& p);
    void SetWorldRotation(const glm::quat& q);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        static_cast<Component*>(raw)->hooks_ = OverriddenHooks<T>();
        Attach(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto* child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    Component* GetComponentByTypeName(const std::string& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class ObjectTag;
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);

    Scene* scene_;
    std::uint64_t created_ = 0;  // its place in the scene's creation order, from 1
    bool active_ = true;
    bool destroyed_ = false;
    std::uint64_t shownAt_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>(0);
};

}  // namespace bd
