#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Component.h"
#include "platform/render/TextureImage.h"

namespace bd {

// On every car template: draws the decal chosen for this car on its body, over the paint,
// whenever the car is created.
class VinylLoader : public Component {
    BD_COMPONENT(VinylLoader)
  public:
    std::int32_t CarID = 0;
    // How many decals there are, and the picture of one by index from 1 (index 0 is no
    // decal); set with the template. A picture is asked for only when it is shown.
    std::int32_t decalCount = 0;
    std::function<std::shared_ptr<const TextureImage>(std::int32_t)> decalPicture;

    // Runs once the car is built: shows the stored decal. A stored index with no decal behind
    // it shows none.
    void Load();
    // Shows decal `index` (0 or out of the list: none) without storing it.
    void Show(std::int32_t index);
    std::int32_t shown() const { return shown_; }
    std::int32_t DecalCount() const { return decalPicture ? decalCount : 0; }
    void Describe(Describer& d) override;

  private:
    std::int32_t shown_ = 0;
};

}  // namespace bd
