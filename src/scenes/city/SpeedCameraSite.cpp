/*
 * Sets up the speed cameras: every point gets one camera per speed step, all at the same spot,
 * with only the first active at the start. The cameras share two hidden result panels and one
 * paint per step. The controller receives each camera under its SpeedCameraIndex.
 */
#include <array>
#include <string>

#include "content/CityPlaces.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UiBuild.h"
#include "play/city/SpeedCameraController.h"
#include "play/city/SpeedCameraPoint.h"
#include "scenes/city/CityProps.h"
#include "scenes/city/CityScene.h"

namespace bd {
namespace {

// The post's colour tells the speed to beat: green 80, yellow 120, orange 190, red 250.
constexpr std::array<glm::vec4, kSpeedCameraSteps> kStepColours{{
    {0.20f, 0.80f, 0.25f, 1.f},
    {0.95f, 0.85f, 0.15f, 1.f},
    {0.98f, 0.50f, 0.10f, 1.f},
    {0.90f, 0.12f, 0.10f, 1.f},
}};
// Reaches 1 m past the road on either side, so a car hugging the edge still crosses it.
constexpr glm::vec3 kTriggerSize{kRoadWidth + 2.f, 4.f, 6.f};

// The readouts hold one speed text from each panel, success first.
struct RadarPanels {
    GameObject* success;
    GameObject* failed;
    std::vector<Text*> readouts;
};

// Appends its speed text to the caller's list. Both panels take the same place on the screen, so
// they would cover each other if shown together.
GameObject* RadarPanel(Scene& s, const std::string& name, const std::string& title,
                       glm::vec4 colour, std::vector<Text*>& readouts) {
    GameObject* o =
        &ui::MakePanel(s, name, ui::At(Anchor::Center, 0, -175, 480, 96), colour)->gameObject();
    ui::MakeText(s, name + "Title", title, ui::At(Anchor::Center, 0, -195, 460, 40), o, 30);
    readouts.push_back(
        ui::MakeText(s, name + "Speed", "", ui::At(Anchor::Center, 0, -152, 460, 34), o, 24));
    o->SetActive(false);
    return o;
}

// One camera: the trigger across the road, a line on it and a post beside it in its colour.
void BuildCamera(Scene& s, GameObject& camera, const city::PropShapes& shapes, float postSide,
                 const std::shared_ptr<Material>& paint, const std::shared_ptr<Material>& dark) {
    // Everything built here is a child of the camera object, so switching that object on or off
    // takes the trigger, line and post with it.
    city::AddTriggerVolume(camera, kTriggerSize);
    const std::string& n = camera.name;
    city::AddBox(s, &camera, n + "_Line", shapes, {kRoadWidth, 0.02f, 0.5f}, {0, 0.06f, 0}, paint);
    // The sign of postSide picks the side of the road. At 1 the post stands 1.5 m beyond the edge,
    // half a metre outside the trigger.
    const float x = postSide * (kRoadWidth * 0.5f + 1.5f);
    city::AddPole(s, &camera, n + "_Pole", shapes, 0.12f, 5.f, {x, 0, 0}, dark)
        ->AddComponent<BoxCollider>();
    city::AddBox(s, &camera, n + "_Head", shapes, {0.6f, 0.5f, 0.9f}, {x, 5.2f, 0}, dark);
    // A plate on each face of the post shows the colour to both directions of travel.
    city::AddBox(s, &camera, n + "_Sign", shapes, {1.1f, 1.1f, 0.08f}, {x, 3.6f, 0.15f}, paint);
    city::AddBox(s, &camera, n + "_SignBack", shapes, {1.1f, 1.1f, 0.08f}, {x, 3.6f, -0.15f},
                 paint);
}

}  // namespace

void AddSpeedCameras(Scene& s) {
    RadarPanels radar;
    // The panels come first because each camera below is given both of them and the finished list
    // of texts.
    radar.success = RadarPanel(s, "SpeedRadarSuccess", "Speed camera passed: +500 $",
                               city::kGoodColour, radar.readouts);
    radar.failed = RadarPanel(s, "SpeedRadarFailed", "Too slow for this camera", city::kBadColour,
                              radar.readouts);

    city::PropShapes shapes;
    const auto dark = city::Paint("CameraPost", {0.18f, 0.19f, 0.22f, 1.f});
    std::array<std::shared_ptr<Material>, kSpeedCameraSteps> paints;
    for (int k = 0; k < kSpeedCameraSteps; ++k)
        paints[k] = city::Paint("CameraStep" + std::to_string(k), kStepColours[k], 0.6f);

    GameObject* root = s.CreateObject("SpeedCameraController");
    auto* controller = root->AddComponent<SpeedCameraController>();
    const auto places = SpeedCameraPlaces();
    for (int point = 1; point <= kSpeedCameraPointCount; ++point) {
        // Points count from 1, places from 0.
        const CameraPlace& place = places[static_cast<std::size_t>(point - 1)];
        GameObject* site = s.CreateObject("SpeedCameraSite" + std::to_string(point), root);
        city::PlaceOnGround(*site, place.pose.x, place.pose.z, place.pose.yaw);
        for (int k = 0; k < kSpeedCameraSteps; ++k) {
            // The same index picks the camera's entry in the family table and its slot in the
            // controller, so the two must keep one order.
            const std::size_t index = SpeedCameraIndex(point, k);
            std::string name = kSpeedCameraFamily[index].name;
            // Drops the first 11 characters, the length of "SpeedCamera", whatever they are:
            // "SpeedCamera12" would become "12". A name shorter than that makes substr throw.
            GameObject* camera =
                s.CreateObject(name.substr(std::string("SpeedCamera").size()), site);
            SpeedCameraPoint* c = AddSpeedCameraPoint(*camera, index);
            c->SpeedRadarSuccess = radar.success;
            c->SpeedRadarFailed = radar.failed;
            // Both panels' texts go to every camera, so a speed written to the whole list is right
            // on whichever panel shows.
            c->SpeedTexts = radar.readouts;
            BuildCamera(s, *camera, shapes, place.postSide, paints[k], dark);
            // Each point begins at its 80 camera.
            camera->SetActive(k == 0);
            controller->cameras[index] = camera;
        }
    }
}

}  // namespace bd
