#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/Component.h"

namespace bd {

class Button;
class GameObject;

// The customise screen's tabs: each opens its panel beside the car and closes the others, and
// shows which one is open; none opens for a car that is not owned. While the screen is shown
// the main camera holds a view of its own, the car on its stand between the tabs and the panel,
// and the components that move the camera otherwise (`cameraRig`) stand still; hidden, the
// camera goes back to where it was and its rig takes over again.
class CustomizeTabs : public Component {
    BD_COMPONENT(CustomizeTabs)
  public:
    std::vector<GameObject*> Panels;  // by tab
    std::vector<Button*> Tabs;        // the same order
    GameObject* Lock = nullptr;       // while shown (the car is not owned), no tab opens
    GameObject* Camera = nullptr;
    std::vector<Component*> cameraRig;
    glm::vec3 viewPosition{0.f};
    glm::quat viewRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec4 tabColour{1.f};
    glm::vec4 openTabColour{1.f};

    void Open(int tab);
    // Closes every tab's panel (on leaving the screen).
    void Close();
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Describe(Describer& d) override;

  private:
    glm::vec3 cameraHome_{0.f};
    glm::quat cameraHomeRotation_{1.f, 0.f, 0.f, 0.f};
    bool moved_ = false;
};

}  // namespace bd
