#pragma once

#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"

namespace bd {

class PhysicsBody;
class Rigidbody;
class TrafficDirector;
class TrafficNetwork;

// One car of the city's traffic: a physics body (its Rigidbody, rotation held upright) that
// keeps to the lanes of its TrafficDirector's streets, picks a way at every crossing, keeps
// its distance to the cars ahead and stops for them. It steers and drives by changing its
// velocity within what tyres could grip, so a car that is hit is pushed away and finds its
// lane again. It is no car of the vehicle package: it scores nothing and counts at no gate.
class TrafficCar : public Component {
    BD_COMPONENT(TrafficCar)
  public:
    int startLane = 0;                // where it appears when the traffic is shown
    float startAlong = 0.3f;          // share of that lane's length
    float speedFactor = 1.f;          // of each lane's cruising speed, 0.5 to 1.5
    std::uint32_t seed = 1;           // of its choices at the crossings
    std::vector<GameObject*> wheels;  // drawn wheels, rolled as it goes
    float wheelRadius = 0.33f;

    // Runtime, for scripts and tests (which read them in km/h).
    float targetSpeed = 0.f;  // m/s it wants now
    float speed = 0.f;        // m/s along its heading
    int lane = -1;            // the lane it drives or last left
    bool waiting = false;     // held at a crossing another way holds

    // Puts the car on its start lane, `shift` metres further along.
    void PlaceAtStart(const TrafficNetwork& network, float shift);
    // One fixed step of driving, called by the director.
    void Drive(TrafficDirector& director, float dt);
    glm::vec2 Position() const { return position_; }
    glm::vec2 Heading() const { return heading_; }

    void Update() override;
    void Describe(Describer& d) override;

  private:
    struct Leg {
        std::vector<glm::vec2> points;  // polyline; a lane's has two
        int lane = -1;                  // the lane it drives, or for a turn the lane it leaves
        int crossing = -1;              // node a turn crosses; -1 for a lane
        float speed = 0.f;
        float length = 0.f;
    };
    void StartRoute(const TrafficNetwork& network, int firstLane);
    void ExtendRoute(const TrafficNetwork& network);
    void Advance(TrafficDirector& director);
    glm::vec2 PointAhead(float distance) const;
    float PlanSpeed(TrafficDirector& director);
    float LeftInFirstLeg() const;
    float ObstacleDistance(TrafficDirector& director, float horizon) const;
    void Steer(PhysicsBody& body, float dt);
    std::uint32_t NextRandom();
    float SpeedFactor() const;

    Rigidbody* rigidbody_ = nullptr;
    std::deque<Leg> legs_;
    std::size_t segment_ = 0;  // of the first leg
    float along_ = 0.f;        // metres along that segment
    glm::vec2 position_{0.f};
    glm::vec2 heading_{0.f, 1.f};
    float commanded_ = 0.f;  // the speed its engine drives for, m/s
    float stuck_ = 0.f;      // seconds it wanted to move and could not
    float wheelTurn_ = 0.f;
    std::uint32_t random_ = 1;
};

}  // namespace bd
