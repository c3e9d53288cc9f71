#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace bd {

class GameObject;

// The kit's camera switcher: of its cameras (objects carrying a Camera) one draws and carries
// the tag "MainCamera"; the others keep following the car, undrawn, so a switch shows a view
// already in place. The next camera follows the last one round to the first; while locked (a
// place that forces a view) the next-camera request is ignored, but a camera can still be
// activated by its index. Indices outside the list change nothing.
class CameraSwitcher : public Component {
    BD_COMPONENT(CameraSwitcher)
  public:
    std::vector<GameObject*> cameras;
    bool locked = false;
    // The camera shown now; listeners hear each change with its index.
    int current() const { return current_; }
    Event<int> onChanged;

    void NextCamera();
    void ActivateCamera(int index);

    void Start() override;
    void Describe(Describer& d) override;

  private:
    void Show(int index);
    int current_ = 0;
};

}  // namespace bd
