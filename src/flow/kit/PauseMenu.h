#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

// The pause panel of a level scene. Pausing shows the panel and stops game time; resuming hides
// it and lets time run again. Lists inside the panel resume through it before they reload.
class PauseMenu : public Component {
    BD_COMPONENT(PauseMenu)
  public:
    std::string homeScene = "Garage";

    void Pause();
    void Resume();
    // Leaves the level: resumes first, so the next scene does not start with time stopped.
    void Home();
    bool paused() const { return paused_; }
    // A scene that is replaced while paused must not hand a stopped clock to the next one.
    void OnDestroy() override;
    void Describe(Describer& d) override;

  private:
    bool paused_ = false;
};

}  // namespace bd
