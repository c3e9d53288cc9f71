#pragma once

#include "platform/Component.h"

namespace bd {

// What ConnectionChecker and Demo share: ask the reachability checker once, at the scene start,
// log its answer, and listen until hidden, never again after that (the checker must not call a
// listener that may be gone).
class ReachabilityListener : public Component {
  public:
    void Start() override;
    void OnDisable() override;
    void MyListener(bool isInternetAvailable);
    void Describe(Describer& d) override;

  protected:
    // Runs before the "not available" log line.
    virtual void OnUnreachable() {}

  private:
    int subscription_ = 0;  // 0: not listening
};

}  // namespace bd
