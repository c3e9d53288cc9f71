#pragma once

#include "platform/Component.h"

namespace bd {

// The vehicle package's dashboard readings of the player's car, for components on the same
// object that show or count them: the speed in km/h (0 without a player car).
class DashboardReadings : public Component {
    BD_COMPONENT(DashboardReadings)
  public:
    virtual float speedKmh() const;

    void Describe(Describer& d) override;
};

}  // namespace bd
