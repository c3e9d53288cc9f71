#pragma once

#include "platform/Component.h"

namespace bd {

// Asks the reachability checker once, at its scene start, and logs the answer. Listens until it
// is hidden, and never again after that.
class Demo : public Component {
    BD_COMPONENT(Demo)
  public:
    void Start() override;
    void OnDisable() override;
    void MyListener(bool isInternetAvailable);
    void Describe(Describer& d) override;

  private:
    int subscription_ = 0;  // 0: not listening
};

}  // namespace bd
