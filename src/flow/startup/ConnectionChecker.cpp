#include "flow/startup/ConnectionChecker.h"

#include "platform/GameObject.h"

namespace bd {

void ConnectionChecker::OnUnreachable() {
    if (NoConnectionWindow) NoConnectionWindow->SetActive(true);
}

void ConnectionChecker::Describe(Describer& d) {
    d.Field("NoConnectionWindow", NoConnectionWindow);
    ReachabilityListener::Describe(d);
}

}  // namespace bd
