#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace bd {

class Button;

// The kit's control-scheme chooser: a row of buttons, each standing for a scheme number.
// Choosing one stores its number under `key` (the game names the key) and tells listeners;
// the button of the stored scheme is marked.
class ControlSchemeChooser : public Component {
    BD_COMPONENT(ControlSchemeChooser)
  public:
    std::string key;
    // The buttons and, at the same index, the scheme each stands for.
    std::vector<Button*> choices;
    std::vector<int> schemes;
    glm::vec4 idleColour{0.20f, 0.24f, 0.32f, 1.f};
    glm::vec4 chosenColour{0.16f, 0.45f, 0.85f, 1.f};
    Event<int> onChosen;

    void Choose(int scheme);
    // The stored scheme (0 when none is stored).
    int chosen() const;

    void Start() override;
    void Describe(Describer& d) override;

  private:
    void Mark();
};

}  // namespace bd
