#include "scenes/SceneBuilders.h"

namespace bd {

void BuildGarageScene(Scene&) {}

}  // namespace bd
