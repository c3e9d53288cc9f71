/*
 * Replaces the player's car with one picked by index from a list of names, and passes control and
 * restart requests on to the scene's BehaviourSwitch or the engine. Start spawns only when the
 * present car's name is not the chosen one. Spawn reads the pose of the old car, or of the active
 * camera, before it destroys the car and creates the new one there.
 */
#include "play/spawn/SpawnTest.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/vehicle/BehaviourSwitch.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"

namespace bd {
namespace {

// The heading alone of a rotation (its x and z parts dropped), as a unit rotation; one with
// no heading left (all zero, say) faces straight ahead.
glm::quat Heading(glm::quat q) {
    // Without x and z, and rescaled to unit length, what remains is a pure turn about the vertical
    // axis, so a tilted or overturned pose still spawns upright.
    q.x = 0.f;
    q.z = 0.f;
    float length = std::sqrt(q.y * q.y + q.w * q.w);
    // The negated comparison also catches NaN, and the division below never sees a length near
    // zero.
    if (!(length > 1e-6f) || !std::isfinite(length)) return glm::quat(1.f, 0.f, 0.f, 0.f);
    return q / length;
}

}  // namespace

// The scene's first spawn keeps a car that is already the chosen one, so nothing that met it
// at the start loses it.
void SpawnTest::Start() {
    PlayerVehicle* car = ActivePlayerVehicle(scene());
    // The range tests stand before the name comparison because && stops at the first failure,
    // which keeps the index into the list valid.
    bool chosenIsThere = car && selectedVehicleIndex >= 0 &&
                         selectedVehicleIndex < static_cast<int>(selectableVehicles.size()) &&
                         car->gameObject().name ==
                             selectableVehicles[static_cast<std::size_t>(selectedVehicleIndex)];
    if (!chosenIsThere) Spawn();
}

void SpawnTest::Spawn() {
    // Leaves before anything is destroyed, so a bad index keeps the present car.
    if (selectedVehicleIndex < 0 ||
        selectedVehicleIndex >= static_cast<int>(selectableVehicles.size())) {
        log().Write("SpawnTest: no car at index " + std::to_string(selectedVehicleIndex));
        return;
    }
    PlayerVehicle* car = ActivePlayerVehicle(scene());
    glm::vec3 position(0.f);
    // All zero rather than identity: with neither car nor camera it reaches Heading as it is,
    // which turns it into facing straight ahead at the origin.
    glm::quat rotation(0.f, 0.f, 0.f, 0.f);
    if (car) {
        position = car->position();
        rotation = car->rotation();
    }
    // A car standing exactly at the origin is treated like no car here, so the camera's pose is
    // taken when there is one.
    if (position == glm::vec3(0.f))
        if (GameObject* camera = ActivePlayerCamera(scene())) {
            position = camera->WorldPosition();
            rotation = camera->WorldRotation();
        }
    // The pose has been copied out above, and `car` is not used after this call.
    if (car) scene().Destroy(&car->gameObject());
    SpawnPlayerVehicle(scene(), selectableVehicles[static_cast<std::size_t>(selectedVehicleIndex)],
                       position, Heading(rotation));
}

void SpawnTest::InitBehavior() {
    if (auto* layer = scene().FindObjectOfType<BehaviourSwitch>())
        layer->SetPreset(selectedBehaviorIndex);
}

void SpawnTest::SetController(int index) {
    if (auto* layer = scene().FindObjectOfType<BehaviourSwitch>()) layer->SetControllerType(index);
}

void SpawnTest::SetMobileController(int index) {
    // Only 0 to 3 reach the switch; other values leave the present scheme as it is.
    if (index < 0 || index > 3) return;
    if (auto* layer = scene().FindObjectOfType<BehaviourSwitch>()) layer->SetMobileScheme(index);
}

void SpawnTest::RestartScene() { engine().LoadScene(scene().buildIndex()); }

void SpawnTest::Quit() { engine().Quit(); }

void SpawnTest::Describe(Describer& d) {
    d.Field("selectableVehicles", selectableVehicles);
    d.Field("selectedVehicleIndex", selectedVehicleIndex);
    d.Field("selectedBehaviorIndex", selectedBehaviorIndex);
    d.Op("Spawn", [this] { Spawn(); });
    d.Op("SelectVehicle", [this](int i) { SelectVehicle(i); });
    d.Op("SetBehavior", [this](int i) { SetBehavior(i); });
    d.Op("InitBehavior", [this] { InitBehavior(); });
    d.Op("SetController", [this](int i) { SetController(i); });
    d.Op("SetMobileController", [this](int i) { SetMobileController(i); });
    d.Op("RestartScene", [this] { RestartScene(); });
    d.Op("Quit", [this] { Quit(); });
}

}  // namespace bd
