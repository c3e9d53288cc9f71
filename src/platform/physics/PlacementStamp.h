#pragma once

#include <vector>

#include "platform/Transform.h"

namespace bd {

class GameObject;

// The local placements of an object and of every parent above it, as last seen. While they are
// the same, bit for bit, so is the object's world placement: a static body that follows its
// object asks this each frame instead of working out the world placement again.
class PlacementStamp {
  public:
    // True when the object's chain of placements differs from the one last seen (or none was),
    // which it then keeps.
    bool Changed(const GameObject& object);

  private:
    struct Link {
        const GameObject* object;
        Transform local;
    };
    std::vector<Link> chain_;
};

}  // namespace bd
