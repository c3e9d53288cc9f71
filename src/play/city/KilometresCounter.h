#pragma once

#include "platform/Component.h"

namespace bd {

class DashboardReadings;
class Text;

// Adds the distance the player's car covers to the stored kilometres every frame and shows the
// total with two decimals. It reads the speed from the dashboard readings on its own object;
// without them it writes "Input Is Missing" to the log and counts nothing. Its engine button
// switches the car's engine and hides itself; it comes back while the engine is off, so a
// stopped engine can always be started again.
class KilometresCounter : public Component {
    BD_COMPONENT(KilometresCounter)
  public:
    Text* ClaimedDistance = nullptr;
    DashboardReadings* Input = nullptr;
    GameObject* StartButton = nullptr;

    void StartEngine();

    void Awake() override;
    void Update() override;
    void Describe(Describer& d) override;

  private:
    void ShowTotal(double km);

    // The total is kept in double precision: adding a frame's few metres to a large single
    // precision total would round most of them away. It follows the store when another
    // writer changes the key.
    double total_ = 0;
    float written_ = 0;
    bool loaded_ = false;
};

}  // namespace bd
