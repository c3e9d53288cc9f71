#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace bd {

class GameObject;

// What the level loaders share: the level groups of their scene, indexed by level, and the
// showing of the stored group. A stored index with no group shows none and says so in the log.
class LevelGroupLoader : public Component {
  public:
    std::vector<GameObject*> Levels;

    void Describe(Describer& d) override;

  protected:
    static constexpr int kNormalPreset = 0;
    static constexpr int kDriftPreset = 2;
    static constexpr std::int32_t kDriftCityLevel = 12;

    void HideAll();
    void Show(std::int32_t index);
    // Hides every group, then shows the one whose index is stored under `key`.
    void ShowOnlyStored(std::string_view key);
    // Shows the stored city-parking group and selects its behaviour preset.
    void ShowCityParking();
    // Selects a preset through the scene's single behaviour switch.
    void SelectPreset(int preset);
};

}  // namespace bd
