#pragma once

#include <string>

#include "platform/Component.h"

namespace bd {

// Sends a named event without parameters; buttons bind it with their event name.
class AnalyticsEvents : public Component {
    BD_COMPONENT(AnalyticsEvents)
  public:
    void RecordEvent(const std::string& eventId);
    void Describe(Describer& d) override;
};

}  // namespace bd
