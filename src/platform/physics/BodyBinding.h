#pragma once

namespace bd {

class ScenePhysics;

// A component that keeps a physics body (or area, or joint) in step with its object. The
// scene's physics calls it around the fixed steps while it is tracked (see ScenePhysics::Track).
class BodyBinding {
  public:
    virtual ~BodyBinding() = default;
    // Before each fixed step: makes the body if it is not there yet and pushes the object's
    // pose into it where the object drives the body.
    virtual void BeforeStep() = 0;
    // After the frame's steps, before the contact hooks: writes the body's pose back to the
    // object where the body drives the object.
    virtual void AfterSteps() {}

  private:
    friend class ScenePhysics;
    bool tracked_ = false;
};

}  // namespace bd
