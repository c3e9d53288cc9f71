#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace bd {

class Engine;
class Panel;
class ScenePhysics;
class Widget;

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
    // By tag: the first or every shown object with the tag, in scene order; the objects of
    // each tag are kept in a list, so these walk only those.
    GameObject* Find(const std::string& name, bool includeInactive = true) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    // By type: the components of each type asked for are kept in a list, so a look-up made
    // every frame walks the few of that type, not the whole scene.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const TypeHit& hit : OfType<T>())
            if (Eligible(*hit.component, includeInactive)) return static_cast<T*>(hit.as);
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const TypeHit& hit : OfType<T>())
            if (Eligible(*hit.component, includeInactive)) out.push_back(static_cast<T*>(hit.as));
        return out;
    }
    // Calls `f(T&)` for each component of type T not destroyed, hidden ones included, in scene
    // order; components added meanwhile are not visited.
    template <typename T, typename F>
    void ForEachOfType(F&& f) const {
        const std::vector<TypeHit>& hits = OfType<T>();
        const std::size_t count = hits.size();
        for (std::size_t i = 0; i < count; ++i)
            if (!hits[i].component->destroyed_) f(*static_cast<T*>(hits[i].as));
    }
    // Components whose documented type name is `type`, in scene order, hidden ones included.
    std::vector<Component*> ComponentsNamed(const std::string& type) const;

    // Rises whenever a component is added or destroyed or an object changes parent or is
    // destroyed: a look-up kept from an equal count still holds (CachedComponent).
    std::uint64_t structureVersion() const { return structureVersion_; }

    // Rises whenever the set of shown widgets or the object tree changes: a widget is shown,
    // hidden, added or destroyed, an object changes parent, a panel becomes or stops being a
    // dialog (CanvasChanged). The drawing order and the newest open dialog found at an equal
    // count still hold.
    std::uint64_t canvasVersion() const { return canvasVersion_; }
    void CanvasChanged() { ++canvasVersion_; }
    // The shown widgets in drawing order (ui::ShownWidgets) and the newest open dialog
    // (ui::TopDialog) as last found, each with the canvas version it holds for.
    struct CanvasCache {
        std::uint64_t shownVersion = 0;  // canvas versions count from 1
        std::vector<Widget*> shown;
        std::uint64_t topVersion = 0;
        Panel* top = nullptr;
    };
    CanvasCache& canvasCache() const { return canvas_; }

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Component*>& components() const { return components_; }

    // Engine side.
    void Activate();              // after building: Awake and OnEnable for everything shown
    void StepPhysics(double dt);  // fixed steps with FixedUpdate, then contact hooks
    void RunStarts();
    // Calls the hook on every live, started component that has it, in scene order. Components
    // added meanwhile wait for the next call.
    void RunHook(Hook hook);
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
    friend class ObjectTag;
    struct RoutineSlot {
        Component* owner;
        std::string name;
        Routine routine;
        std::uint64_t suspendedFrame = 0;
        double resumeAt = 0;
        bool stopped = false;
    };

    // A component of the type asked for, and its address as that type.
    struct TypeHit {
        Component* component;
        void* as;
    };
    // The components of one type, in scene order, as far as `scanned` components of the scene.
    struct TypeList {
        std::vector<TypeHit> hits;
        std::size_t scanned = 0;
    };
    template <typename T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    template <typename T>
    const std::vector<TypeHit>& OfType() const {
        TypeList& list = byType_[TypeKey<T>()];
        for (; list.scanned < components_.size(); ++list.scanned) {
            Component* c = components_[list.scanned];
            if (T* t = dynamic_cast<T*>(c)) list.hits.push_back({c, t});
        }
        return list.hits;
    }

    static bool Eligible(const Component& c, bool includeInactive);
    // The start queue is a min-heap on registration order: the earliest component on top.
    static bool LaterInScene(const Component* a, const Component* b);
    void Register(Component& c);
    void BecameLive(Component& c);
    void Unregister(Component& c);
    void Step(RoutineSlot& slot);
    void DestroyNow(GameObject& object);
    // A component turned live or not: widgets change what the canvas shows.
    void LivenessChanged(const Component& c) {
        if (c.onCanvas_) ++canvasVersion_;
    }
    // The object's tag changed from `from` (GameObject's ObjectTag tells).
    void Retag(GameObject& object, const std::string& from);
    void Untag(GameObject& object, const std::string& tag);

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    bool live_ = false;
    // Declared before the objects so that it outlives their components' OnDestroy.
    std::unique_ptr<ScenePhysics> physics_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::array<std::vector<Component*>, kHookCount> hooked_;  // scene order
    // Live components waiting for their Start: a min-heap on registration order.
    std::vector<Component*> startQueue_;
    std::uint64_t nextOrder_ = 1;
    std::uint64_t structureVersion_ = 1;
    std::uint64_t canvasVersion_ = 1;
    mutable CanvasCache canvas_;
    std::uint64_t objectsMade_ = 0;
    // The objects of each tag but the empty one, in scene (creation) order, hidden ones too.
    std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
    mutable std::unordered_map<const void*, TypeList> byType_;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<GameObject*> pendingDestroy_;
    std::uint64_t shows_ = 0;  // objects shown again after being hidden, for their shownAt
    std::vector<Component*> pendingComponents_;
};

}  // namespace bd
