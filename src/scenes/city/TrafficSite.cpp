#include <string>
#include <utility>
#include <vector>

#include "content/CarBodies.h"
#include "content/CarVisuals.h"
#include "content/CityPlaces.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "play/city/GameManagerCity.h"
#include "play/city/TrafficCar.h"
#include "play/city/TrafficDirector.h"
#include "play/weather/CarWeather.h"
#include "scenes/city/CityScene.h"

namespace bd {
namespace {

constexpr float kClearance = 9.f;  // lanes end this far before a crossing's centre
constexpr int kGridCars = 10;      // of the cars, this many start in the grid
constexpr int kGridLanes = 24;     // the first lanes: the grid's twelve roads both ways
constexpr float kTrafficMass = 1200.f;
constexpr float kRideClearance = 0.2f;  // body above its origin, clear of kerbs and verges

TrafficNetwork CityNetwork() {
    std::vector<glm::vec2> nodes;
    for (const StreetNode& n : StreetNodes()) nodes.emplace_back(n.x, n.z);
    std::vector<std::pair<int, int>> links;
    for (const StreetLink& l : StreetLinks()) links.emplace_back(l.a, l.b);
    return TrafficNetwork(nodes, links, kLaneOffset, kClearance);
}

// The names of a car's drawn parts are fixed; a traffic car's carry their parents' names first
// ("TrafficCar3_Wheel_FL_Tyre"), and its body is no player's body to repaint.
void MakeOwnParts(GameObject& car) {
    for (GameObject* child : car.children()) {
        child->name = car.name + "_" + child->name;
        if (child->tag == "kuzov") child->tag.clear();
        MakeOwnParts(*child);
    }
}

void BuildCar(Scene& s, GameObject* root, int k, const CarBodyParams& shape, int look) {
    GameObject* car = s.CreateObject("TrafficCar" + std::to_string(k), root);
    car->tag = "Traffic";
    CarVisual visual = AddCarVisuals(s, *car, look);
    AddCarWeather(s, *car, look);  // headlights at night
    MakeOwnParts(*car);
    auto* rb = car->AddComponent<Rigidbody>();
    rb->mass = kTrafficMass;
    rb->freezeRotation = true;
    rb->interpolate = true;
    rb->layer = kVehicleLayer;
    auto* box = car->AddComponent<BoxCollider>();
    box->size = {shape.width, shape.height - kRideClearance, shape.length};
    box->center = {0.f, (shape.height + kRideClearance) * 0.5f, 0.f};
    box->friction = 0.f;
    auto* driver = car->AddComponent<TrafficCar>();
    driver->startLane =
        k < kGridCars ? (k * 5) % kGridLanes : kGridLanes + ((k - kGridCars) * 7) % 40;
    driver->startAlong = 0.25f + 0.05f * static_cast<float>((k * 37) % 10);
    driver->speedFactor = 0.85f + 0.03f * static_cast<float>((k * 7) % 9);
    driver->seed = static_cast<std::uint32_t>(2654435761u * static_cast<std::uint32_t>(k + 1));
    driver->wheels.assign(visual.wheels.begin(), visual.wheels.end());
    driver->wheelRadius = visual.wheelRadius;
}

}  // namespace

void AddTraffic(Scene& s) {
    GameObject* root = s.CreateObject("TrafficCars");
    auto* director = root->AddComponent<TrafficDirector>();
    director->network = CityNetwork();
    const std::vector<CarBodyParams> shapes = CarBodyShapes();
    for (int k = 0; k < kTrafficCarCount; ++k) {
        const int look = (k * 5 + 3) % static_cast<int>(shapes.size());
        BuildCar(s, root, k, shapes[static_cast<std::size_t>(look)], look);
    }
    root->SetActive(false);
    if (auto* manager = s.FindObjectOfType<GameManagerCity>(true)) manager->TrafficCars = root;
}

}  // namespace bd
