#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "content/CityPlaces.h"
#include "platform/Format.h"
#include "platform/carkit/CheckpointGate.h"
#include "platform/carkit/FlashingLights.h"
#include "platform/carkit/TrailerHitch.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HitchJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiBuild.h"
#include "platform/vehicle/VehicleController.h"
#include "play/cameras/TrailerCamera.h"
#include "play/checkpoints/CheckpointManager.h"
#include "play/city/Trailer.h"
#include "play/city/TrailerDelivery.h"
#include "scenes/city/CityScene.h"
#include "scenes/city/CourseProps.h"

namespace bd {
namespace {

// The trailer, in its own frame (nose +z, standing on the ground at the origin).
constexpr float kMass = 800.f;
constexpr glm::vec3 kBodySize{2.2f, 2.0f, 5.0f};
constexpr float kBodyFloor = 0.6f;
constexpr glm::vec3 kCentreOfMass{0.f, 0.9f, 0.3f};  // ahead of the axles: weight on the tongue
constexpr glm::vec3 kTowEye{0.f, 0.55f, 4.1f};
constexpr float kWheelRadius = 0.36f;
constexpr float kSuspension = 0.35f;
constexpr float kAxleX = 1.0f, kAxleZ = 0.55f;  // tandem axles either side of the middle
constexpr std::array<glm::vec2, 4> kWheelSpots{
    {{-kAxleX, kAxleZ}, {kAxleX, kAxleZ}, {-kAxleX, -kAxleZ}, {kAxleX, -kAxleZ}}};
// The hitch catches a tow ball from just behind the eye to 1.6 m ahead of it, so every car
// standing in the hook-up bay reaches it whatever its length.
constexpr glm::vec3 kHitchSize{1.6f, 1.4f, 2.2f};
constexpr float kHitchReach = 0.5f;                // of the hitch volume's centre ahead of the eye
constexpr glm::vec3 kViewVolume{12.f, 5.f, 22.f};  // round the trailer and its bay
constexpr int kTopView = 2;  // the camera switcher's camera circling above the car

// A trailer wheel's suspension top, so the wheel rests on the ground like a car's
// (WheelCollider: 70 % of the reach is the spring's rest length, the sag of 1.8 Hz springs).
float WheelTop() {
    const float omega = 2.f * 3.14159265f * 1.8f;
    return kWheelRadius + 0.7f * kSuspension - 9.81f / (omega * omega);
}

VehicleParams NoDriver() {
    VehicleParams t;
    t.engineForce = 0.f;
    t.brakeForce = 0.f;
    t.handBrakeForce = 0.f;
    t.engineBrakeForce = 0.f;
    t.maxSteerAngleDeg = 0.f;
    return t;
}

Trailer* BuildTrailer(Scene& s, GameObject* course, const Pose& pose,
                      const city::PropShapes& shapes) {
    GameObject* o = s.CreateObject("Trailer", course);
    city::PlaceOnGround(*o, pose.x, pose.z, pose.yaw);
    auto* rb = o->AddComponent<Rigidbody>();
    rb->mass = kMass;
    rb->centreOfMass = kCentreOfMass;
    rb->layer = kVehicleLayer;
    auto* hull = o->AddComponent<BoxCollider>();
    hull->size = kBodySize;
    hull->center = {0.f, kBodyFloor + kBodySize.y * 0.5f, 0.f};
    o->AddComponent<VehicleController>()->tuning = NoDriver();

    auto frame = city::Paint("TrailerFrame", {0.25f, 0.26f, 0.28f, 1.f});
    auto cargo = city::Paint("TrailerBox", {0.95f, 0.55f, 0.12f, 1.f});
    auto tyre = city::Paint("TrailerTyre", {0.08f, 0.08f, 0.09f, 1.f});
    city::AddBox(s, o, "Trailer_Bed", shapes, {2.3f, 0.25f, 5.2f}, {0, 0.72f, 0}, frame);
    city::AddBox(s, o, "Trailer_Box", shapes, {2.2f, 1.8f, 4.4f}, {0, 1.75f, -0.2f}, cargo);
    city::AddBox(s, o, "Trailer_Tongue", shapes, {0.16f, 0.16f, 1.9f},
                 {0, kTowEye.y, kBodySize.z * 0.5f + 0.8f}, frame);

    MeshData wheelShape = MakeCylinder(kWheelRadius, 0.26f, 16);
    wheelShape.Transform(glm::rotate(glm::mat4(1.f), glm::half_pi<float>(), glm::vec3(0, 0, 1)));
    auto wheelMesh = std::make_shared<const MeshData>(std::move(wheelShape));
    auto* trailer = o->AddComponent<Trailer>();
    for (std::size_t i = 0; i < kWheelSpots.size(); ++i) {
        const std::string n = std::to_string(i);
        GameObject* top = s.CreateObject("Trailer_WheelCollider" + n, o);
        top->transform.position = {kWheelSpots[i].x, WheelTop(), kWheelSpots[i].y};
        auto* w = top->AddComponent<WheelCollider>();
        w->radius = kWheelRadius;
        w->suspensionDistance = kSuspension;
        GameObject* drawn = s.CreateObject("Trailer_Wheel" + n, o);
        drawn->transform.position = {kWheelSpots[i].x, kWheelRadius, kWheelSpots[i].y};
        drawn->AddComponent<MeshRenderer>(wheelMesh, tyre);
        trailer->Wheel_Colliders.push_back(w);
        trailer->Wheel_Transforms.push_back(drawn);
    }
    trailer->centerOfMass = kCentreOfMass;

    auto* lights = o->AddComponent<FlashingLights>();
    auto lamp = city::Paint("TrailerLamp", {1.f, 0.55f, 0.05f, 1.f}, 1.5f);
    for (float x : {-0.9f, 0.9f})
        lights->lamps.push_back(city::AddBox(s, o, x < 0 ? "Trailer_LampL" : "Trailer_LampR",
                                             shapes, {0.32f, 0.16f, 0.06f},
                                             {x, 0.95f, -kBodySize.z * 0.5f - 0.1f}, lamp));

    auto* joint = o->AddComponent<HitchJoint>();
    joint->anchor = kTowEye;
    GameObject* eye = s.CreateObject("TrailerHitch", o);
    eye->transform.position = kTowEye + glm::vec3(0.f, 0.f, kHitchReach);
    auto* catchment = eye->AddComponent<BoxCollider>();
    catchment->isTrigger = true;
    catchment->size = kHitchSize;
    auto* hitch = eye->AddComponent<TrailerHitch>();
    hitch->connectorName = "Connect_Trigger";
    hitch->joint = joint;
    hitch->onHooked.AddListener([trailer] { trailer->SetActive(true); });
    return trailer;
}

}  // namespace

// A trailer job south of the grid: hook up the trailer on the verge of the southern spur and
// tow it through the gates into the depot.
void AddTrailerCourse(Scene& s) {
    const TrailerCourse places = TrailerCoursePlaces();
    city::PropShapes shapes;
    GameObject* root = s.CreateObject("TrailerCourse");
    auto* manager = root->AddComponent<CheckpointManager>();

    // The bay where the towing car stands to hook up: its marking is the course's first gate,
    // gone once the trailer is hooked; the bay itself (a plain trigger volume) stays.
    GameObject* bay = s.CreateObject("TrailerBay", root);
    city::PlaceOnGround(*bay, places.hookUp.x, places.hookUp.z, places.hookUp.yaw);
    city::AddTriggerVolume(*bay, {3.f, 2.f, 6.f});
    GameObject* hookUp =
        city::AddBox(s, bay, "TrailerHookUp", shapes, {2.8f, 0.03f, 5.8f}, {0, 0.07f, 0},
                     city::Paint("HookUpMark", {1.f, 0.85f, 0.1f, 0.55f}, 0.8f));
    manager->checkpoints.push_back(hookUp);

    // The gates show once the car has come to the trailer (the camera volume below).
    GameObject* gates = s.CreateObject("TrailerGates", root);
    auto posts = city::Paint("TrailerGatePost", {0.2f, 0.2f, 0.22f, 1.f});
    auto banner = city::Paint("TrailerGateBanner", {1.f, 0.8f, 0.1f, 1.f}, 0.7f);
    for (std::size_t i = 0; i < places.gates.size(); ++i) {
        const Pose& g = places.gates[i];
        GameObject* gate = s.CreateObject("TrailerGate" + std::to_string(i + 1), gates);
        city::PlaceOnGround(*gate, g.x, g.z, g.yaw);
        city::BuildGateArch(s, *gate, shapes, posts, banner);
        gate->AddComponent<CheckpointGate>()->triggerTag = "Player";
        manager->checkpoints.push_back(gate);
    }
    const Pose& depot = places.gates.back();
    city::AddBox(s, root, "TrailerDepot", shapes, {26.f, 0.02f, 22.f},
                 {depot.x, 0.01f, depot.z - 10.f}, city::Paint("Depot", {0.45f, 0.4f, 0.33f, 1.f}));

    Trailer* trailer = BuildTrailer(s, root, places.trailer, shapes);

    // Round the trailer and its bay the view from above helps to back up; an arrow over the
    // bay shows the way until the car first comes.
    GameObject* view = s.CreateObject("TrailerCameraVolume", root);
    const float between = (places.trailer.z + places.hookUp.z) * 0.5f;
    city::PlaceOnGround(*view, places.hookUp.x, between, places.hookUp.yaw);
    city::AddTriggerVolume(*view, kViewVolume);
    auto* camera = view->AddComponent<TrailerCamera>();
    camera->cameraIndex = kTopView;
    camera->checkPoints = gates;
    camera->helpArrow =
        city::AddBox(s, bay, "TrailerHelpArrow", shapes, {0.6f, 2.2f, 0.6f}, {0, 4.f, 0},
                     city::Paint("HelpArrow", {1.f, 0.85f, 0.1f, 1.f}, 1.f));

    auto* job = root->AddComponent<TrailerDelivery>();
    job->course = manager;
    job->trailer = &trailer->gameObject();
    GameObject* window = &ui::MakePanel(s, "TrailerDeliveredWindow",
                                        ui::At(Anchor::Center, 0, 0, 460, 70), city::kGoodColour)
                              ->gameObject();
    ui::MakeText(s, "TrailerDeliveredText",
                 "Trailer delivered: +" + FormatGrouped(job->reward) + " $",
                 ui::At(Anchor::Center, 0, 0, 440, 50), window, 30);
    window->SetActive(false);
    job->DeliveredWindow = window;
    // The hint's text lies on its own strip, which shows and hides with it.
    Panel* hint =
        ui::MakePanel(s, "TrailerHint", ui::At(Anchor::Center, 0, 140, 440, 44), city::kHudColour);
    job->HintText = hint->gameObject().AddComponent<Text>();
    job->HintText->rect = hint->rect;
    job->HintText->fontSize = 22;
    hint->gameObject().SetActive(false);
}

}  // namespace bd
