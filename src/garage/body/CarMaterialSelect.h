#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace bd {

class MeshRenderer;
class MoneyCounter;

// The body-material buttons: each passes its index; material 0 is free, the others are bought
// (the wallet must hold the threshold, the charge is taken) and put on the shown car's body,
// and the choice is stored under the car's number.
class CarMaterialSelect : public Component {
    BD_COMPONENT(CarMaterialSelect)
  public:
    struct Price {
        std::int32_t threshold;  // the wallet must hold at least this
        std::int32_t charge;     // what is taken
    };
    static constexpr std::array<Price, 7> kPrices{
        {{0, 0}, {500, 166}, {500, 166}, {1000, 333}, {1000, 333}, {2000, 666}, {2000, 666}}};

    bd::MoneyCounter* money = nullptr;                 // "MoneyCounter"
    std::vector<std::shared_ptr<Material>> Materials;  // by material index
    MeshRenderer* renderer = nullptr;
    std::vector<std::shared_ptr<Material>> mat;

    void SetMaterial(int id);
    void Describe(Describer& d) override;
};

}  // namespace bd
