#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/Reflection.h"
#include "platform/Routine.h"

namespace bd {

class Engine;
class GameObject;
class Input;
class Log;
class ProgressStore;
class Scene;
struct Time;

// Declares the documented type name that scripts and reflection use.
#define BD_COMPONENT(Name) \
  public:                  \
    const char* TypeName() const override { return #Name; }

// The per-frame hooks the scene calls on a list of the components that have them.
enum class Hook : std::uint8_t { Update, LateUpdate, OnGUI, FixedUpdate };
inline constexpr int kHookCount = 4;
constexpr std::uint8_t HookBit(Hook h) {
    return static_cast<std::uint8_t>(1u << static_cast<int>(h));
}

// Base of every behaviour. The engine calls the hooks in frame order; a component reaches the
// rest of the game through its object, its scene and the engine.
class Component {
  public:
    virtual ~Component() = default;
    virtual const char* TypeName() const = 0;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(GameObject& /*other*/) {}
    virtual void OnCollisionExit(GameObject& /*other*/) {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnTriggerEnter2D(GameObject& /*other*/) {}
    virtual void OnTriggerExit2D(GameObject& /*other*/) {}

    // Documented fields and operations, reached by name from scripts and tests.
    virtual void Describe(Describer& /*d*/) {}

    GameObject& gameObject() const { return *object_; }
    Scene& scene() const;
    Engine& engine() const;
    ProgressStore& store() const;
    Input& input() const;
    const Time& time() const;
    Log& log() const;

    // An enabled component on a shown object takes part in the frame.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;

    // Starts a routine under a name; it runs at once up to its first wait.
    void StartRoutine(const std::string& name, Routine routine);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

  protected:
    // Widgets say so when made: their showing and hiding changes what the canvas shows.
    void DrawsOnCanvas() { onCanvas_ = true; }

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    std::uint64_t order_ = 0;    // registration order in the scene, from 1
    std::uint8_t hooks_ = 0xff;  // the per-frame hooks the concrete type overrides
    bool queuedForStart_ = false;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    bool onCanvas_ = false;
};

// Which per-frame hooks T overrides, known from its type: `&T::Update` names Component's own
// hook, and has its type, unless T or a base between declares one. The scene calls a hook only
// on components that have it, so the hundreds of props and widgets of a scene cost nothing.
template <typename T>
constexpr std::uint8_t OverriddenHooks() {
    using Plain = void (Component::*)();
    std::uint8_t bits = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) bits |= HookBit(Hook::Update);
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>)
        bits |= HookBit(Hook::LateUpdate);
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), Plain>) bits |= HookBit(Hook::OnGUI);
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>)
        bits |= HookBit(Hook::FixedUpdate);
    return bits;
}

}  // namespace bd
