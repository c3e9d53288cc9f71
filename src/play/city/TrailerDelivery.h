#pragma once

#include "platform/Component.h"

namespace bd {

class CheckpointManager;
class MoneyCounter;
class Text;

// The trailer job around a gate sequence: tells the player what to do next and, once the
// trailer has been towed through the last gate, pays `reward` and shows DeliveredWindow for a
// few seconds. Paid once a scene.
class TrailerDelivery : public Component {
    BD_COMPONENT(TrailerDelivery)
  public:
    static constexpr float kMessageSeconds = 3.f;

    CheckpointManager* course = nullptr;
    int reward = 1500;
    bd::MoneyCounter* MoneyCounter = nullptr;  // the scene's wallet when left unset
    GameObject* DeliveredWindow = nullptr;
    Text* HintText = nullptr;  // the next step, while the job runs and the car is near
    GameObject* trailer = nullptr;
    float hintDistance = 60.f;  // m from the trailer within which the hint shows

    bool delivered() const { return delivered_; }

    void Start() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    void Hint();
    bool delivered_ = false;
    float shown_ = 0.f;
};

}  // namespace bd
