/*
 * Passes an event name from a bound operation straight to the analytics service, without checking
 * or changing it here.
 */
#include "flow/startup/AnalyticsEvents.h"

#include "platform/Engine.h"
#include "platform/Services.h"

namespace bd {

void AnalyticsEvents::RecordEvent(const std::string& eventId) {
    engine().services().analytics.RecordEvent(eventId);
}

void AnalyticsEvents::Describe(Describer& d) {
    d.Op("RecordEvent", [this](const std::string& id) { RecordEvent(id); });
}

}  // namespace bd
