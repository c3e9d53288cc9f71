#include "scenes/SceneBuilders.h"

namespace bd {

void BuildDaySceneScene(Scene&) {}

}  // namespace bd
