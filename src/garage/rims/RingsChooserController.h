#pragma once

#include <array>

#include "platform/Component.h"

namespace bd {

class Image;

// Holds the fourteen rim pictures of the rims strip; it has no behaviour.
class RingsChooserController : public Component {
    BD_COMPONENT(RingsChooserController)
  public:
    static constexpr int kPictures = 14;
    std::array<Image*, kPictures> R{};  // R1..R14

    void Describe(Describer& d) override;
};

}  // namespace bd
