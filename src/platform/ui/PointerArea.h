#pragma once

#include <glm/glm.hpp>

#include "platform/Event.h"
#include "platform/ui/Widget.h"

namespace bd {

// A rectangle of the canvas that follows the game's pointer (the left mouse button or the first
// finger): a press inside it that no widget drawn over it takes starts a drag, reported until
// the release wherever the pointer goes meanwhile. It draws nothing; the widgets' input leaves
// a press on it to the game's pointer. Positions are canvas units.
class PointerArea : public Widget {
    BD_COMPONENT(PointerArea)
  public:
    Event<glm::vec2> onPress;    // the press, inside the area
    Event<glm::vec2> onDrag;     // each frame the pointer moved while the press lasts
    Event<glm::vec2> onRelease;  // where the press ended

    bool dragging() const { return dragging_; }
    glm::vec2 pressPosition() const { return press_; }
    glm::vec2 position() const { return last_; }

    void Update() override;
    void OnDisable() override { dragging_ = false; }
    void Describe(Describer& d) override;

  private:
    bool dragging_ = false;
    glm::vec2 press_{0.f};
    glm::vec2 last_{0.f};
};

}  // namespace bd
