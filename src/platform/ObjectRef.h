#pragma once

#include <memory>

#include "platform/GameObject.h"

namespace bd {

// A pointer to an object or to a component that reads null once the object is destroyed,
// whether it is only flagged this frame or already freed, so a holder never follows a
// dangling pointer to a car that was replaced.
template <typename T>
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(T* p) { Reset(p); }

    void Reset(T* p) {
        ptr_ = p;
        life_ = p ? ObjectOf(*p).lifetime() : std::weak_ptr<const void>();
    }
    T* get() const {
        if (!ptr_ || life_.expired()) return nullptr;
        return ObjectOf(*ptr_).destroyed() ? nullptr : ptr_;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    static const GameObject& ObjectOf(const GameObject& o) { return o; }
    static const GameObject& ObjectOf(const Component& c) { return c.gameObject(); }

    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace bd
