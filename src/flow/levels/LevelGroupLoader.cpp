/*
 * Switches level groups on and off by an index read from the progress store. ShowOnlyStored clears
 * the groups first, while ShowCityParking only adds one, so a caller that wants a single group
 * runs HideAll before it.
 */
#include "flow/levels/LevelGroupLoader.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/store/ProgressStore.h"
#include "platform/vehicle/BehaviourSwitch.h"
#include "progress/StoreKeys.h"

namespace bd {

void LevelGroupLoader::HideAll() {
    for (GameObject* group : Levels)
        if (group) group->SetActive(false);
}

void LevelGroupLoader::Show(std::int32_t index) {
    // The sign test comes first because a negative index cast to size_t would become a huge
    // number. With 12 groups, index 11 is the last valid one.
    if (index < 0 || static_cast<std::size_t>(index) >= Levels.size()) {
        log().Write("Level " + std::to_string(index) +
                    " has no group: " + std::to_string(Levels.size()) + " groups");
        return;
    }
    if (GameObject* group = Levels[static_cast<std::size_t>(index)]) group->SetActive(true);
}

void LevelGroupLoader::ShowOnlyStored(std::string_view key) {
    HideAll();
    Show(store().ReadInt(key));
}

void LevelGroupLoader::ShowCityParking() {
    std::int32_t level = store().ReadInt(keys::kLevelIDCITY);
    Show(level);
    // The preset follows the stored level even when that level has no group to show.
    SelectPreset(level == kDriftCityLevel ? kDriftPreset : kNormalPreset);
}

void LevelGroupLoader::SelectPreset(int preset) {
    if (auto* sw = scene().FindObjectOfType<BehaviourSwitch>(true)) sw->SetPreset(preset);
}

void LevelGroupLoader::Describe(Describer& d) { d.Field("Levels", Levels); }

}  // namespace bd
