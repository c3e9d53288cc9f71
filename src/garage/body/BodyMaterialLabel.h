#pragma once

#include "platform/Component.h"

namespace bd {

// A text on the materials panel that names the body material of the shown car.
class BodyMaterialLabel : public Component {
    BD_COMPONENT(BodyMaterialLabel)
  public:
    void LateUpdate() override;
};

}  // namespace bd
