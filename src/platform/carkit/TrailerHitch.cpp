/*
 * Joins a trailer to a car once, when the named connector enters the trigger, then tells the
 * listeners and the gate sequence.
 */
#include "platform/carkit/TrailerHitch.h"

#include "platform/GameObject.h"
#include "platform/carkit/GateSequence.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HitchJoint.h"
#include "platform/physics/Rigidbody.h"

namespace bd {
namespace {

// The body a connector object rides on: its own Rigidbody or the nearest one above it.
Rigidbody* CarryingBody(const GameObject& connector) {
    // Starts at the connector itself, so its own body wins over one further up.
    for (const GameObject* o = &connector; o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

}  // namespace

void TrailerHitch::OnTriggerEnter(GameObject& other) {
    if (hooked_ || !joint || connectorName.empty() || other.name != connectorName) return;
    Rigidbody* car = CarryingBody(other);
    // The trailer's own body is refused, as the joint would otherwise tie it to itself.
    if (!car || &car->gameObject() == &joint->gameObject()) return;
    // Set before the calls below, so a trigger raised during them cannot hook twice.
    hooked_ = true;
    joint->Connect(car);
    onHooked.Invoke();
    if (GateSequence* sequence = FindGateSequence(gameObject())) sequence->NextCheckpoint();
}

void TrailerHitch::Describe(Describer& d) {
    d.Field("connectorName", connectorName);
    d.Field("joint", joint);
    d.Property("hooked", [this] { return Value(hooked_); });
}

}  // namespace bd
