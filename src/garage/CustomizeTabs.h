#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"

namespace bd {

class Button;
class GameObject;

// The customise screen's tabs: each opens its panel beside the car and closes the others, and
// shows which one is open; none opens for a car that is not owned. While the screen is shown
// the main camera stands aside by `cameraOffset` (metres along its own axes), so the car on its
// stand sits between the tabs and the panel.
class CustomizeTabs : public Component {
    BD_COMPONENT(CustomizeTabs)
  public:
    std::vector<GameObject*> Panels;  // by tab
    std::vector<Button*> Tabs;        // the same order
    GameObject* Lock = nullptr;       // while shown (the car is not owned), no tab opens
    GameObject* Camera = nullptr;
    glm::vec3 cameraOffset{0.f};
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
    bool moved_ = false;
};

}  // namespace bd
