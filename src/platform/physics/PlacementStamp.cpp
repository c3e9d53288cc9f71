/*
 * Walks from an object up through its parents, compares each link with the kept chain, and
 * rebuilds that chain at the first difference.
 */
#include "platform/physics/PlacementStamp.h"

#include <cstring>

#include "platform/GameObject.h"

namespace bd {

// Compared as bits: equal bits give an equal world placement.
static_assert(sizeof(Transform) == 10 * sizeof(float), "a Transform has no padding to compare");

bool PlacementStamp::Changed(const GameObject& object) {
    std::size_t depth = 0;
    bool same = true;
    for (const GameObject* o = &object; o && same; o = o->parent(), ++depth)
        same = depth < chain_.size() && chain_[depth].object == o &&
               std::memcmp(&chain_[depth].local, &o->transform, sizeof(Transform)) == 0;
    // A kept chain that matches but is longer than the current one, as after losing a topmost
    // parent, still counts as changed.
    if (same && depth == chain_.size()) return false;
    chain_.clear();
    for (const GameObject* o = &object; o; o = o->parent()) chain_.push_back({o, o->transform});
    return true;
}

}  // namespace bd
