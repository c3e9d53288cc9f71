#pragma once

#include "flow/startup/ReachabilityListener.h"

namespace bd {

class GameObject;

// Shows the no-connection window when the internet cannot be reached: once a run of the game,
// and never over another open window (it waits until they are closed).
class ConnectionChecker : public ReachabilityListener {
    BD_COMPONENT(ConnectionChecker)
  public:
    GameObject* NoConnectionWindow = nullptr;

    void Update() override;
    void Describe(Describer& d) override;

  protected:
    void OnUnreachable() override;

  private:
    void ShowWhenFree();
    bool waiting_ = false;  // unreachable, the notice not shown yet
};

}  // namespace bd
