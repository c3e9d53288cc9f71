#pragma once

#include <memory>
#include <string>

#include "platform/Scene.h"
#include "platform/render/Material.h"
#include "scenes/city/CityProps.h"

namespace bd::city {

inline constexpr glm::vec3 kGateTrigger{14.f, 5.f, 3.f};  // across a road, m

// A gate across the road at the object's origin: two posts, a banner over the road and the
// trigger volume. Returns the banner, the part that can be recoloured or marked.
GameObject* BuildGateArch(Scene& s, GameObject& gate, const PropShapes& shapes,
                          const std::shared_ptr<Material>& posts,
                          const std::shared_ptr<Material>& banner);

}  // namespace bd::city
