#pragma once

#include "flow/startup/ReachabilityListener.h"

namespace bd {

class GameObject;

// Shows the no-connection window when the internet cannot be reached.
class ConnectionChecker : public ReachabilityListener {
    BD_COMPONENT(ConnectionChecker)
  public:
    GameObject* NoConnectionWindow = nullptr;

    void Describe(Describer& d) override;

  protected:
    void OnUnreachable() override;
};

}  // namespace bd
