#pragma once

#include "platform/Component.h"

namespace bd {

class Image;
class SpinManager;

// The wheel's fixed pointer. Its object is a small body that the tiles' 2D trigger areas pass
// over; each tile it begins and ends touching reaches the wheel as HitStart and HitEnd.
class SpinPointer : public Component {
    BD_COMPONENT(SpinPointer)
  public:
    Image* image = nullptr;          // the pointer's picture, swapped while it touches a tile
    SpinManager* manager = nullptr;  // set by the wheel

    void OnTriggerEnter2D(GameObject& other) override;
    void OnTriggerExit2D(GameObject& other) override;
    void Describe(Describer& d) override;
};

}  // namespace bd
