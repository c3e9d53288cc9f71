#include "scenes/SceneBuilders.h"

namespace bd {

void BuildStartupScene(Scene&) {}

}  // namespace bd
