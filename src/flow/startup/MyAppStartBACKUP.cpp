/*
 * Sets up and starts the analytics client at scene start, then serves the link buttons. Policy and
 * Instagram pass their field on as a complete address, while RateApp and Crosspromo hold only an
 * identifier and go through StorePage first.
 */
#include "flow/startup/MyAppStartBACKUP.h"

#include "flow/startup/ConsentAnswer.h"
#include "platform/Engine.h"
#include "platform/Services.h"

namespace bd {

void MyAppStartBACKUP::Start() {
    AnalyticsOptions options;
    options.crashReporting = true;
    options.clientLogging = true;
    options.logLevel = "verbose";
    options.coldStartMetric = true;
    options.screenTimeMetric = true;
    // The stored consent is applied before Start, so the client does not begin with a permission
    // that ignores the player's answer.
    ApplyConsent(engine());
    engine().services().analytics.Start(options, analyticsKey);
}

void MyAppStartBACKUP::Policy() { Open(policy); }

void MyAppStartBACKUP::Instagram() { Open(insta); }

void MyAppStartBACKUP::RateApp() { Open(StorePage(rate)); }

void MyAppStartBACKUP::Crosspromo() { Open(StorePage(cross)); }

void MyAppStartBACKUP::Open(const std::string& url) { engine().services().links.Open(url); }

std::string MyAppStartBACKUP::StorePage(const std::string& id) {
    return engine().services().config.storePrefix + id;
}

void MyAppStartBACKUP::Describe(Describer& d) {
    d.Field("cross", cross);
    d.Field("policy", policy);
    d.Field("insta", insta);
    d.Field("rate", rate);
    d.Op("Policy", [this] { Policy(); });
    d.Op("Instagram", [this] { Instagram(); });
    d.Op("RateApp", [this] { RateApp(); });
    d.Op("Crosspromo", [this] { Crosspromo(); });
}

}  // namespace bd
