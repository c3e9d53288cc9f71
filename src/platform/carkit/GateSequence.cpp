/*
 * Finds the gate sequence that belongs to an object, preferring the nearest one up its parent
 * chain over the rest of the scene.
 */
#include "platform/carkit/GateSequence.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace bd {
namespace {

// GateSequence is not derived from Component, so each component is tested with dynamic_cast; the
// first match in component order wins.
GateSequence* OnObject(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* sequence = dynamic_cast<GateSequence*>(c.get())) return sequence;
    return nullptr;
}

}  // namespace

GateSequence* FindGateSequence(const GameObject& from) {
    for (const GameObject* o = &from; o; o = o->parent())
        if (GateSequence* sequence = OnObject(*o)) return sequence;
    // Reached only when neither the object nor a parent carries a sequence.
    for (Component* c : from.scene().components())
        if (auto* sequence = dynamic_cast<GateSequence*>(c)) return sequence;
    return nullptr;
}

}  // namespace bd
