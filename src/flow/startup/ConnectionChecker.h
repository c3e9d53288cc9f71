#pragma once

#include "platform/Component.h"

namespace bd {

class GameObject;

// Asks the reachability checker once, at its scene start, and shows the no-connection window
// when the internet cannot be reached. Listens until it is hidden, and never again after that.
class ConnectionChecker : public Component {
    BD_COMPONENT(ConnectionChecker)
  public:
    GameObject* NoConnectionWindow = nullptr;

    void Start() override;
    void OnDisable() override;
    void MyListener(bool isInternetAvailable);
    void Describe(Describer& d) override;

  private:
    int subscription_ = 0;  // 0: not listening
};

}  // namespace bd
