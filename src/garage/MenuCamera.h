#pragma once

#include "platform/Component.h"

namespace bd {

// A menu camera that stands down in the garage, which has a camera of its own on the car stand.
class MenuCamera : public Component {
    BD_COMPONENT(MenuCamera)
  public:
    void Start() override;
};

}  // namespace bd
