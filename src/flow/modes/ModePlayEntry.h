#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

class GameObject;

// One bought mode's entry on the mode panel: its play button is shown only while the mode's
// stored lock status is 1, and Play then opens the mode's level list (`levelList`) or, without
// one, loads the mode's scene.
class ModePlayEntry : public Component {
    BD_COMPONENT(ModePlayEntry)
  public:
    std::string lockKey;
    std::string sceneName;
    GameObject* playButton = nullptr;
    // Set in the garage: the mode starts only while the chosen car ("CarID") is owned.
    bool needsOwnedCar = false;
    GameObject* levelList = nullptr;

    void Awake() override;
    // Follows the stored status every frame, so an unlock shows the button at once.
    void Update() override;
    void Play();
    bool Unlocked() const;
    void Describe(Describer& d) override;

  private:
    void ShowPlayButton();
};

}  // namespace bd
