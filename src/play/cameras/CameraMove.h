#pragma once

#include "platform/CachedComponent.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/ObjectRef.h"

namespace bd {

class Camera;

// An orbit camera circling a target at `distance`: one finger dragged turns it, two fingers
// pinch it nearer or farther, the mouse wheel zooms. It takes input, and moves, only while
// `canDrag` is set (a held on-screen control sets it, see DragCamera). In a level its target
// is the car tagged "Player", found 0.3 s after the start; in the garage (`isGarage`) the
// scene sets it, and each drag starts from the view on the screen. With `followAlways` it
// keeps following the target at its angles while `canDrag` is off.
class CameraMove : public Component {
    BD_COMPONENT(CameraMove)
  public:
    float distance = 1.5f;
    int cameraSpeed = 5;
    float xSpeed = 175.f;
    float ySpeed = 75.f;
    float pinchSpeed = 0.f;
    float lastDist = 0.f;
    float curDist = 0.f;
    int yMinLimit = 10;
    int yMaxLimit = 80;
    float minDistance = 0.5f;
    float maxDistance = 1.5f;
    float x = 0.f;
    float y = 0.f;
    Touch touch;
    bool canDrag = false;
    bool isGarage = false;
    float newXValue = -15.f;
    float yOffset = 0.f;
    bool followAlways = false;

    GameObject* target() const { return target_.get(); }
    void SetTarget(GameObject* t) { target_.Reset(t); }

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    Routine StartUp();
    void TakeInput();
    void PickUpView(const GameObject& target);

    ObjectRef<GameObject> target_;
    CachedComponent<Camera> camera_;  // the view it moves: none, nothing to move
    bool started_ = false;
    bool searched_ = false;  // the start-up has looked for the car
    bool wasDragging_ = false;
};

}  // namespace bd
