/*
 * Turns a car's entry into a trigger into a call of LapsLogic on the courses found in the scene;
 * the gate keeps no state, so judging the order is left to the course.
 */
#include "play/checkpoints/CheckpointBase.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/vehicle/VehicleController.h"
#include "play/checkpoints/CheckpointList.h"

namespace bd {

void CheckpointBase::OnCheckpointPassed(Scene& scene, int index) {
    for (CheckpointList* course : scene.FindObjectsOfType<CheckpointList>())
        course->LapsLogic(index);
}

void CheckpointBase::OnTriggerEnter(GameObject& other) {
    if (other.GetComponent<VehicleController>()) OnCheckpointPassed(scene(), CheckpointIndex);
}

void CheckpointBase::Describe(Describer& d) { d.Field("CheckpointIndex", CheckpointIndex); }

}  // namespace bd
