#pragma once

#include "platform/ui/Widget.h"

namespace bd {

// The background of a window or strip of widgets; showing or hiding its object shows or
// hides everything on it. A modal panel is a dialog: it lies over everything shown before it
// and, while it is the newest one open, takes all of the player's input (see PanelStack.h).
class Panel : public Widget {
    BD_COMPONENT(Panel)
  public:
    bool modal() const { return modal_; }
    // Tells the scene, so that its dialog stack sees the change at once.
    void SetModal(bool on);
    void Describe(Describer& d) override;

  private:
    bool modal_ = false;
};

}  // namespace bd
