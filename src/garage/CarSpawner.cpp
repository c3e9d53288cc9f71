#include "garage/CarSpawner.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace bd {

void CarSpawner::Awake() {
    std::string name = std::to_string(store().ReadInt("CarID")) + "_Car";
    engine().Instantiate(scene(), name, gameObject().WorldPosition(), gameObject().WorldRotation());
}

}  // namespace bd
