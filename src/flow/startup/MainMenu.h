#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

class GameObject;

// Menu buttons that leave the current scene: load a scene by name behind the loading overlay,
// or quit the game.
class MainMenu : public Component {
    BD_COMPONENT(MainMenu)
  public:
    GameObject* Loading = nullptr;

    // Shows the overlay; the scene is replaced at the end of the frame. When the engine refuses
    // the name (not in the build) the overlay is hidden again, so the menu stays usable.
    void LoadLevel(const std::string& name);
    void Exit();
    void Describe(Describer& d) override;
};

}  // namespace bd
