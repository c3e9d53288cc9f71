#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace bd {

// On every car template: repaints one part's material (calipers or rims) from the colour bought
// for this car, whenever the car is created. The two loaders differ only in their keys.
class ColorLoader : public Component {
  public:
    std::vector<glm::vec4> Colors;
    std::shared_ptr<Material> mat;  // the material of the part
    std::string CarID;              // this template's car number, as decimal text
    std::int32_t RColor = 0, GColor = 0, BColor = 0, AColor = 0;  // the bytes last loaded

    // Runs once the car is built: with a colour stored for this car ("Changed" = 1), reads its
    // bytes and paints the material; otherwise the material keeps its colour.
    void Load();
    // The key stem of the part ("CarColorCaliper", "CarColorRims").
    std::string_view Stem() const { return stem_; }
    void Describe(Describer& d) override;

  protected:
    explicit ColorLoader(std::string_view stem) : stem_(stem) {}

  private:
    std::string_view stem_;
};

class ColorLoaderCaliper : public ColorLoader {
    BD_COMPONENT(ColorLoaderCaliper)
  public:
    ColorLoaderCaliper();
};

class ColorLoaderRims : public ColorLoader {
    BD_COMPONENT(ColorLoaderRims)
  public:
    ColorLoaderRims();
};

}  // namespace bd
