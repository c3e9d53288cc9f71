#pragma once

#include "platform/Component.h"

namespace bd {

class Camera;
class SoundSource;

// One a scene: plays the scene's ambient sound when "AmbientSound" is on (3) and stops it
// otherwise, and knows the main camera that the settings panel applies its effects to.
class SettingsLoader : public Component {
    BD_COMPONENT(SettingsLoader)
  public:
    SoundSource* AmbiantSound = nullptr;
    Camera* mainCamera = nullptr;  // found by the "MainCamera" tag when the scene sets none

    // The main camera, looked up first if none is known yet (the panel may ask before this
    // component's start).
    Camera* MainCamera();
    // Plays or stops the ambient sound as its stored switch says.
    void ApplyAmbientSound();

    void Start() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
