/*
 * Decides once, at the start, whether a lamp is lit; a scene without a DrivingWeather counts as
 * day.
 */
#include "play/weather/NightLamp.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/LocalLight.h"
#include "platform/render/Material.h"
#include "play/weather/DrivingWeather.h"

namespace bd {

void NightLamp::Start() {
    const DrivingWeather* weather = SceneWeather(scene());
    lit_ = weather && weather->night();
    if (light) light->SetEnabled(lit_);
    // The material is shared, so other surfaces drawn with it glow too.
    if (glass && lit_) glass->emission = nightGlow;
}

void NightLamp::Describe(Describer& d) {
    d.Property("lit", [this] { return Value(lit_); });
}

}  // namespace bd
