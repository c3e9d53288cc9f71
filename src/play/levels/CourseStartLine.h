#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;
class LevelFinishItem;

// The start line of a timed course: when the car (tag "Player") first crosses its trigger,
// the course's clock object is shown (its Timer starts then) and the finish is armed
// (`CanCollid` cleared), so only a run from the line counts.
class CourseStartLine : public Component {
    BD_COMPONENT(CourseStartLine)
  public:
    GameObject* clock = nullptr;
    LevelFinishItem* finish = nullptr;
    bool crossed = false;

    void OnTriggerEnter(GameObject& other) override;
    void Describe(Describer& d) override;
};

}  // namespace bd
