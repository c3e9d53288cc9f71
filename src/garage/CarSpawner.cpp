/*
 * Builds the template's name from the stored car number, so 3 gives "3_Car", and instantiates it
 * at this object's pose.
 */
#include "garage/CarSpawner.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "progress/StoreKeys.h"

namespace bd {

void CarSpawner::Awake() {
    std::string name = std::to_string(store().ReadInt(keys::kCarID)) + "_Car";
    engine().Instantiate(scene(), name, gameObject().WorldPosition(), gameObject().WorldRotation());
}

}  // namespace bd
