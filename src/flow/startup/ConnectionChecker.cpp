#include "flow/startup/ConnectionChecker.h"

#include "platform/Engine.h"
#include "platform/Services.h"

namespace bd {

void ConnectionChecker::Start() {
    auto& checker = engine().services().reachability;
    subscription_ = checker.Subscribe([this](bool reachable) { MyListener(reachable); });
    checker.StartCheck();
}

void ConnectionChecker::OnDisable() {
    if (subscription_ == 0) return;
    engine().services().reachability.Unsubscribe(subscription_);
    subscription_ = 0;
}

void ConnectionChecker::MyListener(bool isInternetAvailable) {
    if (isInternetAvailable) {
        log().Write("Internet is Available");
        return;
    }
    if (NoConnectionWindow) NoConnectionWindow->SetActive(true);
    log().Write("Internet is not Available");
}

void ConnectionChecker::Describe(Describer& d) {
    d.Field("NoConnectionWindow", NoConnectionWindow);
    d.Op("MyListener", [this](bool available) { MyListener(available); });
}

}  // namespace bd
