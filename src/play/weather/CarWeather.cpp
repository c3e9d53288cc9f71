#include "play/weather/CarWeather.h"

#include "platform/GameObject.h"
#include "platform/render/LocalLight.h"
#include "platform/render/MeshRenderer.h"
#include "play/weather/NightLamp.h"
#include "play/weather/WetTyres.h"

namespace bd {
namespace {

// One beam for both headlights, from between them: a wide cone that lights the road ahead and
// what stands in it, tilted a little down.
constexpr float kBeamAngle = 70.f;
constexpr float kBeamRange = 45.f;
constexpr float kBeamIntensity = 10.f;
constexpr float kBeamTiltDeg = 5.f;
constexpr glm::vec3 kBeamColour{1.f, 0.95f, 0.85f};

}  // namespace

void AddCarWeather(Scene& scene, GameObject& car, int /*number*/) {
    car.AddComponent<WetTyres>();
    GameObject* lights = car.FindChild("Lights");
    GameObject* left = lights ? lights->FindChild("Headlight_L") : nullptr;
    GameObject* right = lights ? lights->FindChild("Headlight_R") : nullptr;
    if (!left || !right) return;
    GameObject* beam = scene.CreateObject("HeadlightBeam", lights);
    beam->transform.position = (left->transform.position + right->transform.position) * 0.5f;
    beam->transform.rotation = EulerDegrees(kBeamTiltDeg, 0.f, 0.f);
    auto* light = beam->AddComponent<LocalLight>();
    light->color = kBeamColour;
    light->intensity = kBeamIntensity;
    light->range = kBeamRange;
    light->spotAngle = kBeamAngle;
    light->SetEnabled(false);
    auto* lamp = beam->AddComponent<NightLamp>();
    lamp->light = light;
    if (auto* r = left->GetComponent<MeshRenderer>(); r && !r->materials.empty())
        lamp->glass = r->materials.front();
}

}  // namespace bd
