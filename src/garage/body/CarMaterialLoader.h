#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace bd {

// On every car template: puts the body material stored for this car on its body whenever the
// car is created.
class CarMaterialLoader : public Component {
    BD_COMPONENT(CarMaterialLoader)
  public:
    static constexpr std::int32_t kMostMaterials = 8;  // indices 0..7 are restored

    std::vector<std::shared_ptr<Material>> Materials;  // the same order as CarMaterialSelect's
    std::shared_ptr<Material> material;
    std::string CarID;  // this template's car number, as decimal text

    // Runs once the car is built. A stored index with no material behind it changes nothing.
    void Load();
    void Describe(Describer& d) override;
};

}  // namespace bd
