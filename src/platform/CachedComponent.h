#pragma once

#include <cstdint>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace bd {

// A component that another one needs every frame (its car's body, the sound on its object),
// looked up by type only when the scene's objects or components changed since the last look-up,
// so a frame makes no walk of casts. One holder asks always from the same object.
template <typename T>
class CachedComponent {
  public:
    // On the object itself.
    T* On(const GameObject& object) const {
        if (Stale(object)) found_ = object.GetComponent<T>();
        return found_;
    }
    // On the object or the nearest parent that has one.
    T* OnOrAbove(const GameObject& object) const {
        if (Stale(object)) {
            found_ = nullptr;
            for (const GameObject* up = &object; up && !found_; up = up->parent())
                found_ = up->GetComponent<T>();
        }
        return found_;
    }

  private:
    bool Stale(const GameObject& object) const {
        const std::uint64_t now = object.scene().structureVersion();
        if (now == version_) return false;
        version_ = now;
        return true;
    }

    mutable T* found_ = nullptr;
    mutable std::uint64_t version_ = 0;  // scenes count from 1
};

}  // namespace bd
