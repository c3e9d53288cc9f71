#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"

namespace bd {

// The sky, the light and the roads of a driving scene under the conditions chosen in the garage
// ("Weather", "TimeOfDay"): rain falls and darkens and wets the roads and the ground; at night
// the sky is dark, the sun gives way to a faint moon and the lamps (NightLamp) come on. The cars
// read it too (their headlights, their tyres on a wet road). The choice is read once, when the
// scene is made.
class DrivingWeather : public Component {
    BD_COMPONENT(DrivingWeather)
  public:
    // What the roads and the ground are tagged with (wetted in the rain).
    std::string roadTag = "Road";
    std::string groundTag = "Ground";
    // Grip of a tyre on a wet road, of a dry one.
    float wetGrip = 0.72f;

    bool rain() const { return rain_; }
    bool night() const { return night_; }
    // The grip the roads give under this weather (1 when dry).
    float SurfaceGrip() const { return rain_ ? wetGrip : 1.f; }

    void Awake() override;
    void Start() override;
    void Describe(Describer& d) override;

  private:
    void LightTheSky();
    void WetTheSurfaces();

    bool rain_ = false;
    bool night_ = false;
    int wetted_ = 0;  // renderers given a wet look
};

// The scene's conditions, or none (a scene without them is dry, by day).
const DrivingWeather* SceneWeather(const Scene& scene);

}  // namespace bd
