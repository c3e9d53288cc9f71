/*
 * Measures the city's traffic against the road layout: first the street network alone, then cars
 * driving on it for minutes, then one car meeting the player's. The fixture loads the real city
 * scene and buys the traffic with stored money, so the purchase has to work before there are cars
 * to measure. The long run keeps the worst value of each measure and checks it at the end.
 * Positions on the ground are two-dimensional, with the world's z held in y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "content/CityPlaces.h"
#include "content/LevelLayouts.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/city/GameManagerCity.h"
#include "play/city/TrafficCar.h"
#include "play/city/TrafficDirector.h"
#include "scenes/GameScenes.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

// How far inside a road piece of the city a point lies (negative: outside every road).
float InsideRoad(glm::vec2 p) {
    // With no road at all the result stays at minus infinity, which fails any lower bound.
    float best = -std::numeric_limits<float>::infinity();
    for (const PiecePlacement& piece : CityStreets()) {
        if (piece.kind != PieceKind::Road) continue;
        const glm::vec3 size = PieceSize(piece);
        // At a yaw of 90 the piece's length lies along x instead of z, so the two distances from
        // its centre change places.
        const bool alongX = std::fabs(piece.yaw - 90.f) < 1.f;
        const float across = alongX ? std::fabs(p.y - piece.z) : std::fabs(p.x - piece.x);
        const float along = alongX ? std::fabs(p.x - piece.x) : std::fabs(p.y - piece.z);
        // The smaller margin is the distance to the nearest edge. On a piece 20 wide and 100 long,
        // a point 4 off the centre line and 30 along it gives min(10 - 4, 50 - 30) = 6. Taking the
        // largest over all pieces lets a point near the end of one road count as inside another
        // that covers it.
        best = std::max(best, std::min(size.x * 0.5f - across, size.z * 0.5f - along));
    }
    return best;
}

struct City {
    test::SceneFixture fx;
    std::vector<TrafficCar*> cars;

    City() {
        RegisterGameScenes(fx.engine);
        // Just the price of the traffic, stored before the scene loads so that the wallet holds it
        // when the purchase is made.
        fx.engine.store.WriteInt("Coins", 500);
        fx.engine.LoadScene("Day_Car");
        fx.Frames(2);
        fx.scene().FindObjectOfType<GameManagerCity>(true)->ActivateTraffic();
        // A frame passes between the purchase and the search, so the cars are looked up after the
        // newly shown objects have run.
        fx.Frames(1);
        cars = fx.scene().FindObjectsOfType<TrafficCar>();
    }
};

TEST(TrafficTest, TheStreetNetworkLiesOnTheCitysRoads) {
    for (const StreetNode& n : StreetNodes()) EXPECT_GT(InsideRoad({n.x, n.z}), 5.f);
    for (const StreetLink& l : StreetLinks()) {
        const glm::vec2 a(StreetNodes()[l.a].x, StreetNodes()[l.a].z);
        const glm::vec2 b(StreetNodes()[l.b].x, StreetNodes()[l.b].z);
        EXPECT_TRUE(a.x == b.x || a.y == b.y) << l.a << "-" << l.b << " is not axis-aligned";
        // Samples inside the link; its two ends are nodes, which the loop above has covered.
        for (float t : {0.25f, 0.5f, 0.75f}) EXPECT_GT(InsideRoad(a + (b - a) * t), 5.f);
    }
}

// Three minutes of traffic: every car keeps to the roads at its height, none runs into another
// (one way at a time through each crossing, distance kept behind the car ahead), and every car
// gets somewhere: no crossing jams.
TEST(TrafficTest, CarsKeepToTheRoadsAndClearOfEachOther) {
    City city;
    // Guards against an empty run: with no cars the distances would stay at infinity and their
    // checks would pass for nothing.
    ASSERT_GE(city.cars.size(), 12u);
    std::vector<glm::vec2> last(city.cars.size());
    std::vector<float> travelled(city.cars.size(), 0.f);
    for (std::size_t i = 0; i < city.cars.size(); ++i) last[i] = city.cars[i]->Position();
    float worstRoad = std::numeric_limits<float>::infinity();
    float closest = std::numeric_limits<float>::infinity();
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 60 * 180; ++frame) {
        city.fx.Frames(1);
        for (std::size_t i = 0; i < city.cars.size(); ++i) {
            const glm::vec2 p = city.cars[i]->Position();
            travelled[i] += glm::length(p - last[i]);
            last[i] = p;
            worstRoad = std::min(worstRoad, InsideRoad(p));
            const float y = city.cars[i]->gameObject().WorldPosition().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
            // Starting at i + 1 takes every pair once. All cars have finished the frame by now, so
            // both positions belong to the same moment.
            for (std::size_t j = i + 1; j < city.cars.size(); ++j)
                closest = std::min(closest, glm::length(p - city.cars[j]->Position()));
        }
    }
    EXPECT_GT(worstRoad, 1.f) << "a car's side left the road";
    EXPECT_GT(closest, 3.f) << "two cars ran into each other";
    EXPECT_GT(lowest, -0.1f);
    EXPECT_LT(highest, 0.3f);
    int moving = 0;
    for (std::size_t i = 0; i < city.cars.size(); ++i) {
        // 1000 m in 180 s is an average of about 5.6 m/s, waiting included, so a car stuck for
        // much of the run falls short.
        if (travelled[i] > 1000.f) ++moving;
    }
    EXPECT_EQ(moving, static_cast<int>(city.cars.size()));
}

// A traffic car comes up behind the player's car standing in its lane, and waits behind it.
TEST(TrafficTest, ACarStopsBehindThePlayersCarInItsLane) {
    City city;
    city.fx.Frames(60);
    PlayerVehicle* player = ActivePlayerVehicle(city.fx.scene());
    ASSERT_NE(player, nullptr);
    TrafficCar* car = nullptr;
    const TrafficDirector& director = *city.fx.scene().FindObjectOfType<TrafficDirector>();
    for (TrafficCar* c : city.cars) {
        const auto& lane = director.network.lanes()[static_cast<std::size_t>(c->lane)];
        // The distance left to the lane's end, measured along its direction. The last car that
        // fits is kept; which one it is does not matter.
        if (glm::dot(lane.end - c->Position(), lane.dir) > 60.f) car = c;
    }
    ASSERT_NE(car, nullptr) << "no car with 60 m of lane ahead";
    // 35 m ahead lies within the 60 m or more that are left, so the player's car stands in the
    // same straight lane with room for the other to brake.
    const glm::vec2 ahead = car->Position() + car->Heading() * 35.f;
    player->Place({ahead.x, 0.05f, ahead.y}, player->rotation());
    city.fx.Frames(60 * 15);
    // Measured between the cars' positions, not their bumpers: above 5 there is no contact, and
    // below 12 the car has really come up and waits there.
    const float gap = glm::length(car->Position() - ahead);
    EXPECT_GT(gap, 5.f);
    EXPECT_LT(gap, 12.f);
    EXPECT_LT(std::fabs(car->speed), 0.3f);
    EXPECT_EQ(ActivePlayerVehicle(city.fx.scene()), player) << "a traffic car counts as the player";
}

// Traffic cars are bodies of their own, not cars of the vehicle package: no player, no gates.
TEST(TrafficTest, TrafficCarsAreNoPlayersCars) {
    City city;
    for (TrafficCar* car : city.cars) {
        const GameObject& o = car->gameObject();
        EXPECT_EQ(o.tag, "Traffic");
        EXPECT_EQ(o.GetComponent<PlayerVehicle>(), nullptr);
        EXPECT_EQ(o.GetComponent<VehicleController>(), nullptr);
        EXPECT_NE(o.GetComponent<Rigidbody>(), nullptr);
    }
    // The player's own car is the one object allowed to carry this tag while the traffic is
    // driving.
    EXPECT_EQ(city.fx.scene().FindAllWithTag("Player").size(), 1u);
}

}  // namespace
}  // namespace bd
