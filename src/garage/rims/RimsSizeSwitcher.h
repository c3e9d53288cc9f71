#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/render/MeshData.h"

namespace bd {

class GameObject;

enum class dir { Up = 0, Down = 1 };

// On every car template: shows one rim type on all four wheels and the rims at one size level,
// and restores the bought type and size whenever the car is created. A size level changes how
// the wheels look only (a bigger rim in a lower tyre); the wheels' physics stay as they are.
class RimsSizeSwitcher : public Component {
    BD_COMPONENT(RimsSizeSwitcher)
  public:
    static constexpr std::int32_t kSizeLevels = 7;  // 0..6; 3 is the car's own size

    std::int32_t CarID = 0;
    std::int32_t CurrentRimSizeLevel = 3;
    std::int32_t CurrentRimIsActive = 0;
    // Per rim type (the same index in all four lists), its rim object on each wheel.
    std::vector<GameObject*> RimsFR, RimsFL, RimsRR, RimsRL;
    // The tyre objects of each wheel.
    std::vector<GameObject*> TireFR, TireFL, TireRR, TireRL;
    // The look of each size level: the tyre drawn at that level and how much the rims grow
    // across the wheel. Set with the template; an empty list leaves sizes unseen.
    std::vector<std::shared_ptr<const MeshData>> tyreBySize;
    std::vector<float> rimScaleBySize;

    // Runs once the car is built: reads the bought type and size and shows them.
    void Load();
    void Start() override;

    std::int32_t RimTypeCount() const { return static_cast<std::int32_t>(RimsFL.size()); }
    void SetRim();
    void ChangeRim(dir d);
    void DiscardChanges();
    void ApplyChanges();
    void Instance() { SetRim(); }
    void MakeRimLarger();
    void MakeRimSmaller();
    // Shows the rims and tyres at `level` (kept within 0..6).
    void SetRimSize(std::int32_t level);
    void Describe(Describer& d) override;

  private:
    void ReadStored();
    void ShowSize();
    std::vector<glm::vec3> rimBaseScale_;  // each rim object's scale at size level 3
    std::vector<GameObject*> AllRims() const;
};

}  // namespace bd
