/*
 * Turns its own object off at start if the active scene's name contains "Garage".
 */
#include "garage/MenuCamera.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace bd {

void MenuCamera::Start() {
    const Scene* active = engine().activeScene();
    if (active && active->name().find("Garage") != std::string::npos) gameObject().SetActive(false);
}

}  // namespace bd
