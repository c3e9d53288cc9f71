#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"
#include "play/city/TrafficNetwork.h"

namespace bd {

class TrafficCar;

// The city's traffic: the street network its cars drive and the crossings they share. It steps
// every car of its object once per fixed step, in order, and lets one way at a time into each
// crossing. When its object is shown (the traffic is bought) it puts every car on its start
// lane, away from the player's car.
class TrafficDirector : public Component {
    BD_COMPONENT(TrafficDirector)
  public:
    TrafficNetwork network;

    // What a car must not run into: the other cars and the player's car, with their reach.
    struct Obstacle {
        glm::vec2 position;
        float radius;
        const TrafficCar* car;  // null for the player's
    };
    const std::vector<Obstacle>& obstacles() const { return obstacles_; }
    const std::vector<TrafficCar*>& cars() const { return cars_; }
    // Metres from the player's car (infinitely far without one).
    float PlayerDistance(glm::vec2 at) const;

    // A car about to cross `node` from `lane` asks; it may go when the crossing is free or held
    // only by cars from the same lane. A hold that lasts too long (a car stuck in it) lapses.
    // A car already in the crossing (`force`) holds it whatever others do.
    bool RequestCrossing(int node, int lane, const TrafficCar& car, bool force = false);
    void LeaveCrossing(int node, const TrafficCar& car);

    static constexpr float kPlayerRadius = 2.6f;
    static constexpr float kCarRadius = 2.4f;
    static constexpr float kSpawnClearance = 25.f;  // m from the player's car
    static constexpr double kHoldLimit = 12.0;      // s a crossing stays held for one way

    void OnEnable() override;
    void FixedUpdate() override;
    void Describe(Describer& d) override;

  private:
    struct Crossing {
        int lane = -1;
        std::vector<const TrafficCar*> holders;
        double since = 0;
    };
    void Gather();

    std::vector<TrafficCar*> cars_;
    std::vector<Obstacle> obstacles_;
    std::vector<Crossing> crossings_;
    double clock_ = 0;
    bool hasPlayer_ = false;
    glm::vec2 player_{0.f};
};

}  // namespace bd
