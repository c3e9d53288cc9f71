#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace bd {

class Engine;
class ScenePhysics;

// The objects of one loaded scene and the routines its components run. Objects are kept in
// creation order, which is the scene order that lookups and scripts use.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return *engine_; }
    // The scene's physics (bodies, fixed steps, contacts), made when first asked for.
    ScenePhysics& physics();
    bool hasPhysics() const { return physics_ != nullptr; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool live() const { return live_; }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its children at the end of the frame.
    void Destroy(GameObject* object);
    // Takes the component off its object: it stops taking part at once and goes at the end of
    // the frame.
    void Destroy(Component* component);

    // Lookups. By name and by type include hidden objects when asked; by tag only shown ones.
    GameObject* Find(const std::string& name, bool includeInactive = true) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && Eligible(*c, includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && Eligible(*c, includeInactive)) out.push_back(t);
        return out;
    }
    // Components whose documented type name is `type`, in scene order, hidden ones included.
    std::vector<Component*> ComponentsNamed(const std::string& type) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Component*>& components() const { return components_; }

    // Engine side.
    void Activate();  // after building: Awake and OnEnable for everything shown
    void StepPhysics(double dt);  // fixed steps with FixedUpdate, then contact hooks
    void RunStarts();
    void RunHook(void (Component::*hook)());
    void ResumeRoutines(bool endOfFrame);
    void FlushDestroyed();
    void StartRoutine(Component& owner, const std::string& name, Routine routine);
    void StopRoutine(Component& owner, const std::string& name);
    void StopAllRoutines(Component& owner);
    std::size_t RoutineCount() const;
    // Brings components in line with their object's shown state after a change.
    void RefreshLiveness(GameObject& root);

private:
    friend class GameObject;
    struct RoutineSlot {
        Component* owner;
        std::string name;
        Routine routine;
        std::uint64_t suspendedFrame = 0;
        double resumeAt = 0;
        bool stopped = false;
    };

    static bool Eligible(const Component& c, bool includeInactive);
    void Register(Component& c);
    void Step(RoutineSlot& slot);
    void DestroyNow(GameObject& object);

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    bool live_ = false;
    // Declared before the objects so that it outlives their components' OnDestroy.
    std::unique_ptr<ScenePhysics> physics_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<GameObject*> pendingDestroy_;
    std::uint64_t shows_ = 0;  // objects shown again after being hidden, for their shownAt
    std::vector<Component*> pendingComponents_;
};

}  // namespace bd
