#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace bd {

class MeshRenderer;

// On every car template: holds the car's body colour, shows presets on it, saves the bought one
// under the car's number and restores it whenever the car is created. Only the body's own
// material slots are painted (CarGlassMesh also lists the glass, calipers and rims), and a car
// that never had a colour saved keeps its own colour.
class BodyColorSwitch : public Component {
    BD_COMPONENT(BodyColorSwitch)
  public:
    MeshRenderer* CarGlassMesh = nullptr;
    std::vector<std::shared_ptr<Material>> BodyMaterials;  // taken when the car is created
    std::int32_t CarID = 0;
    glm::vec4 color{1.f};
    glm::vec4 ownColor{1.f};  // the car's colour before any paint, from the car table

    // Runs once the car is built: takes the body slots and shows the saved colour.
    void Load();
    void SwithcColor(float r, float g, float b);
    void Apply();
    void Decline();
    void Describe(Describer& d) override;

  private:
    glm::vec3 Saved() const;
};

}  // namespace bd
