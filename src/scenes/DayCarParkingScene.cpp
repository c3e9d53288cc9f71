#include "scenes/SceneBuilders.h"

namespace bd {

void BuildDayCarParkingScene(Scene&) {}

}  // namespace bd
