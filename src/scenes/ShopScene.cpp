#include "scenes/SceneBuilders.h"

namespace bd {

void BuildShopScene(Scene&) {}

}  // namespace bd
