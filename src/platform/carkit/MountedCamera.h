#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace bd {

// A camera fixed to the shown car tagged "Player" (on its bonnet, say): `height` above the
// car's origin and `forward` ahead of it, looking along the car and leaning with it. Without
// a car it stays where it is.
class MountedCamera : public Component {
    BD_COMPONENT(MountedCamera)
  public:
    float height = 1.15f;  // metres
    float forward = 0.6f;  // metres
    float lookDown = 4.f;  // degrees below the car's heading

    void LateUpdate() override;
    void Describe(Describer& d) override;

  private:
    ObjectRef<GameObject> car_;  // looked up again when it is replaced or hidden
};

}  // namespace bd
