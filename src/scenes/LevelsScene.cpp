#include "scenes/SceneBuilders.h"

namespace bd {

void BuildLevelsScene(Scene&) {}

}  // namespace bd
