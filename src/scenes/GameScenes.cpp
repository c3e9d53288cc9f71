#include "scenes/GameScenes.h"

namespace bd {

void RegisterGameScenes(Engine& engine) {
    engine.RegisterScene("Startup", [](Scene&) {});
    engine.RegisterScene("Garage", [](Scene&) {});
}

}  // namespace bd
