#include "scenes/SceneBuilders.h"

namespace bd {

void BuildDayCarScene(Scene&) {}

}  // namespace bd
