#pragma once

#include "platform/Component.h"

namespace bd {

class DriftManager;
class EngineSound;
class ParticleEmitter;
class Rigidbody;
class SimpleVehicleController;
class TrailRenderer;
class WheelCollider;

// One wheel's skid marks and tyre smoke. Each frame it keeps its object on the ground under the
// wheel, and while the tyre slides sideways past kSlideThreshold it lays the skid trail, makes
// smoke and raises the engine-sound pitch towards kSlidePitch. The player's car (tagged
// "Player") also reports every frame to the scene's DriftManager; other cars never score.
class SkidMarks : public Component {
    BD_COMPONENT(SkidMarks)
  public:
    static constexpr float kSlideThreshold = 0.14f;  // |sideways slip| above this slides
    static constexpr float kSlidePitch = 1.4f;
    static constexpr float kPitchRate = 10.f;  // share of the way to the target pitch a second

    WheelCollider* CorrespondingCollider = nullptr;
    TrailRenderer* skidTrail = nullptr;
    ParticleEmitter* smoke = nullptr;
    DriftManager* manager = nullptr;
    bool isDrifting = false;

    // Whether a sideways slip (signed, radians) counts as sliding.
    static bool Slides(float sidewaysSlip);

    void Awake() override;
    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    bool OnPlayerCar() const;
    void Ground();
    void Slide(bool sliding, bool reports);

    SimpleVehicleController* controller_ = nullptr;
    EngineSound* engineSound_ = nullptr;
    Rigidbody* body_ = nullptr;
};

}  // namespace bd
