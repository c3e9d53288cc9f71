/*
 * Subscribes to the reachability checker when the scene starts, logs the answer it delivers and
 * unsubscribes on disable. The subscription is made before StartCheck so that an answer given at
 * once is not missed.
 */
#include "flow/startup/Demo.h"

#include "platform/Engine.h"
#include "platform/Services.h"

namespace bd {

void Demo::Start() {
    auto& checker = engine().services().reachability;
    subscription_ = checker.Subscribe([this](bool reachable) { MyListener(reachable); });
    checker.StartCheck();
}

void Demo::OnDisable() {
    if (subscription_ == 0) return;
    engine().services().reachability.Unsubscribe(subscription_);
    subscription_ = 0;
}

void Demo::MyListener(bool isInternetAvailable) {
    log().Write(isInternetAvailable ? "Internet is Available" : "Internet is not Available");
}

void Demo::Describe(Describer& d) {
    d.Op("MyListener", [this](bool available) { MyListener(available); });
}

}  // namespace bd
