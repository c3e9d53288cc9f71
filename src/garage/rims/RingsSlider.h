#pragma once

#include <utility>
#include <vector>

#include "platform/Component.h"

namespace bd {

class Widget;

// A strip of pictures swiped sideways a page at a time. While the player drags (on the pointer
// area of its object) the strip follows the finger; a release past `percentTreshhold` of the
// screen width slides it one screen width on, a shorter one slides it back, each slide easing
// over `easing` seconds. There is no first or last page: the pages repeat, so every page shows
// pictures. The strip's pictures are the widgets of its children.
class RingsSlider : public Component {
    BD_COMPONENT(RingsSlider)
  public:
    float panelLocation = 0;  // where the strip rests, canvas units from its built place
    float percentTreshhold = 0.2f;
    float easing = 0.5f;

    void Start() override;
    // Where the strip is now, canvas units from its built place.
    float position() const { return position_; }
    // The drag, in canvas units of the pointer's x.
    void OnDrag(float pressX, float currentX);
    void OnDragEnd(float pressX, float currentX);
    void Describe(Describer& d) override;

  private:
    Routine Slide(float from, float to);
    void Place(float x);
    void Remember();

    float position_ = 0;
    float pages_ = 1;                                  // how many screen widths the pictures span
    std::vector<std::pair<Widget*, float>> pictures_;  // each with its built x
    bool bound_ = false;
};

}  // namespace bd
