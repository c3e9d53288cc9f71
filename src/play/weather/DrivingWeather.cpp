#include "play/weather/DrivingWeather.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SoundSource.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RainFall.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

// The sky and the sun (or moon) under each of the four conditions.
struct SkyLook {
    glm::vec3 sky;  // display values
    glm::vec3 ambientSky, ambientGround;
    float fog;
    glm::vec3 sunColour;
    float sunIntensity;
};

// Indexed by rain + 2 * night.
constexpr std::array<SkyLook, 4> kSkies{{
    // Clear day: the renderer's own sky and the scene's sun.
    {{0.55f, 0.72f, 0.92f},
     {0.32f, 0.38f, 0.48f},
     {0.16f, 0.14f, 0.12f},
     0.004f,
     {1.f, 0.96f, 0.88f},
     1.5f},
    // Rain by day: a low grey sky, flat light, the distance lost in the spray.
    {{0.50f, 0.54f, 0.58f},
     {0.30f, 0.32f, 0.35f},
     {0.12f, 0.12f, 0.12f},
     0.011f,
     {0.80f, 0.83f, 0.88f},
     0.55f},
    // Clear night: a dark blue sky and a faint moon.
    {{0.02f, 0.03f, 0.07f},
     {0.025f, 0.03f, 0.05f},
     {0.01f, 0.01f, 0.012f},
     0.006f,
     {0.60f, 0.68f, 0.90f},
     0.12f},
    // Rain at night.
    {{0.04f, 0.045f, 0.06f},
     {0.03f, 0.032f, 0.04f},
     {0.012f, 0.012f, 0.014f},
     0.014f,
     {0.60f, 0.66f, 0.80f},
     0.06f},
}};

// A wet surface is darker (water fills the pores) and mirror-smooth.
struct WetLook {
    float darken;
    float smoothness;
};
constexpr WetLook kWetRoad{0.55f, 0.92f};
constexpr WetLook kWetGround{0.72f, 0.6f};

// Rain streaks by day, and dimmer at night when only the lamps catch them.
constexpr glm::vec4 kRainByDay{0.72f, 0.76f, 0.82f, 0.32f};
constexpr glm::vec4 kRainAtNight{0.36f, 0.38f, 0.44f, 0.3f};
constexpr float kRainVolume = 0.5f;

}  // namespace

void DrivingWeather::Awake() {
    rain_ = store().ReadInt(keys::kWeather) == keys::kRainy;
    night_ = store().ReadInt(keys::kTimeOfDay) == keys::kNight;
}

void DrivingWeather::Start() {
    LightTheSky();
    if (rain_) {
        auto* fall = gameObject().AddComponent<RainFall>();
        fall->rain.settings.color = night_ ? kRainAtNight : kRainByDay;
        WetTheSurfaces();
        // The rain's sound lies over the scene's ambient loop, and is off with it.
        auto* sound = gameObject().AddComponent<SoundSource>();
        sound->clip = "rain";
        sound->loop = true;
        sound->volume = kRainVolume;
        if (store().ReadInt(keys::kAmbientSound) == keys::kOn) sound->Play();
    }
}

void DrivingWeather::LightTheSky() {
    const SkyLook& look = kSkies[(rain_ ? 1 : 0) + (night_ ? 2 : 0)];
    auto* air = gameObject().AddComponent<Atmosphere>();
    air->skyColor = look.sky;
    air->ambientSky = look.ambientSky;
    air->ambientGround = look.ambientGround;
    air->fogDensity = look.fog;
    if (!rain_ && !night_) return;  // the scene's own sun
    if (Light* sun = scene().FindObjectOfType<Light>(true)) {
        sun->color = look.sunColour;
        sun->intensity = look.sunIntensity;
    }
}

void DrivingWeather::WetTheSurfaces() {
    // Surfaces that shared a material share its wet copy, so they still draw together; hidden
    // ones (a course not yet chosen) are wetted too, for when they show.
    std::map<const Material*, std::shared_ptr<Material>> wet;
    auto soak = [&](std::shared_ptr<Material>& m, WetLook look) {
        auto [it, fresh] = wet.try_emplace(m.get());
        if (fresh) {
            auto copy = std::make_shared<Material>(*m);
            copy->name = m->name + " (wet)";
            copy->color = glm::vec4(glm::vec3(m->color) * look.darken, m->color.a);
            copy->smoothness = std::max(m->smoothness, look.smoothness);
            wet.emplace(copy.get(), copy);
            it->second = std::move(copy);
        }
        m = it->second;
    };
    std::vector<MeshRenderer*> renderers;
    for (const auto& o : scene().objects()) {
        const bool road = !roadTag.empty() && o->tag == roadTag;
        if (!road && (groundTag.empty() || o->tag != groundTag)) continue;
        renderers.clear();
        o->GetComponentsInChildren(renderers, true);
        for (MeshRenderer* r : renderers) {
            for (std::shared_ptr<Material>& m : r->materials)
                if (m) soak(m, road ? kWetRoad : kWetGround);
            ++wetted_;
        }
    }
}

void DrivingWeather::Describe(Describer& d) {
    d.Field("roadTag", roadTag);
    d.Field("groundTag", groundTag);
    d.Field("wetGrip", wetGrip);
    d.Property("rain", [this] { return Value(rain_); });
    d.Property("night", [this] { return Value(night_); });
    d.Property("wetSurfaces", [this] { return Value(static_cast<std::int64_t>(wetted_)); });
}

const DrivingWeather* SceneWeather(const Scene& scene) {
    return scene.FindObjectOfType<DrivingWeather>(true);
}

}  // namespace bd
