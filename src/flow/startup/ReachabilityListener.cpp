/*
 * Holds one reachability subscription from Start to OnDisable and turns the answer into a log
 * line, with OnUnreachable as the derived class's hook. Subscribing comes before StartCheck so
 * that an immediate answer still arrives.
 */
#include "flow/startup/ReachabilityListener.h"

#include "platform/Engine.h"
#include "platform/Services.h"

namespace bd {

void ReachabilityListener::Start() {
    auto& checker = engine().services().reachability;
    subscription_ = checker.Subscribe([this](bool reachable) { MyListener(reachable); });
    checker.StartCheck();
}

void ReachabilityListener::OnDisable() {
    // Covers a disable before Start and a repeated one, so an id is given back once.
    if (subscription_ == 0) return;
    engine().services().reachability.Unsubscribe(subscription_);
    subscription_ = 0;
}

void ReachabilityListener::MyListener(bool isInternetAvailable) {
    if (isInternetAvailable) {
        log().Write("Internet is Available");
        return;
    }
    OnUnreachable();
    log().Write("Internet is not Available");
}

void ReachabilityListener::Describe(Describer& d) {
    d.Op("MyListener", [this](bool available) { MyListener(available); });
}

}  // namespace bd
