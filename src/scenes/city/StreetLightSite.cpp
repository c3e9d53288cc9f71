/*
 * Builds the street lights, each a post with an arm, a glass and a downward spot light that starts
 * switched off. A NightLamp on each post is given that light, the glass material and the glow
 * colour. The glass material is shared, so a change made to it through one lamp shows on all.
 */
#include <string>

#include "content/CityPlaces.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LocalLight.h"
#include "play/weather/NightLamp.h"
#include "scenes/city/CityProps.h"
#include "scenes/city/CityScene.h"

namespace bd {
namespace {

constexpr float kPostHeight = 7.f;
constexpr float kArmReach = 2.f;  // out over the road from the post
// A wide cone straight down: a pool on the road and the pavement, the walls beside it lit
// only from their foot.
constexpr float kLampRange = 22.f;
constexpr float kLampIntensity = 4.f;
// The full angle, 60 degrees to each side: from 6.5 m up it lights a circle of about 11 m radius,
// whose rim is 13 m from the bulb and so within the range.
constexpr float kLampCone = 120.f;
constexpr glm::vec3 kLampColour{1.f, 0.8f, 0.55f};  // sodium-warm
constexpr glm::vec3 kLampGlow{1.f, 0.85f, 0.6f};

}  // namespace

void AddStreetLights(Scene& s) {
    const city::PropShapes shapes;
    auto metal = city::Paint("StreetLightPost", {0.25f, 0.27f, 0.3f, 1.f});
    // One glass for every lamp: lit together at night, drawn together.
    auto glass = city::Paint("StreetLightGlass", {0.95f, 0.92f, 0.8f, 1.f}, 0.15f);
    GameObject* group = s.CreateObject("StreetLights");
    int n = 0;
    for (const Pose& place : StreetLightPlaces()) {
        const std::string name = "StreetLight" + std::to_string(++n);
        GameObject* post = s.CreateObject(name, group);
        city::PlaceOnGround(*post, place.x, place.z, place.yaw);
        city::AddPole(s, post, name + "_Post", shapes, 0.12f, kPostHeight, {0, 0, 0}, metal);
        // The arm runs along +z, so a place's yaw must turn +z towards the road. At 2.2 m long and
        // centred 1 m out, it overlaps the post by 0.1 m.
        city::AddBox(s, post, name + "_Arm", shapes, {0.12f, 0.12f, kArmReach + 0.2f},
                     {0, kPostHeight - 0.1f, kArmReach / 2}, metal);
        city::AddBox(s, post, name + "_Glass", shapes, {0.45f, 0.14f, 0.8f},
                     {0, kPostHeight - 0.2f, kArmReach}, glass);
        auto* collider = post->AddComponent<BoxCollider>();
        collider->size = {0.3f, kPostHeight, 0.3f};
        // Half the height, because the post's origin is at its foot.
        collider->center = {0, kPostHeight / 2, 0};

        GameObject* bulb = s.CreateObject(name + "_Light", post);
        bulb->transform.position = {0, kPostHeight - 0.5f, kArmReach};
        // A quarter turn about x swings the light's forward +z to straight down.
        bulb->transform.rotation = EulerDegrees(90.f, 0.f, 0.f);
        auto* light = bulb->AddComponent<LocalLight>();
        light->color = kLampColour;
        light->intensity = kLampIntensity;
        light->range = kLampRange;
        light->spotAngle = kLampCone;
        light->SetEnabled(false);
        auto* lamp = post->AddComponent<NightLamp>();
        lamp->light = light;
        lamp->glass = glass;
        lamp->nightGlow = kLampGlow;
    }
}

}  // namespace bd
