/*
 * Builds one hidden level group under the loader's object and registers it with the loader.
 */
#include "scenes/LevelGroups.h"

#include "garage/CarSpawner.h"

namespace bd {

GameObject* AddLevelGroup(Scene& s, LevelGroupLoader& loader, const std::string& groupName,
                          const std::string& prefix, std::size_t index,
                          std::span<const PiecePlacement> pieces, const Pose* start,
                          LayoutBoxLooks* looks) {
    const std::string n = std::to_string(index);
    GameObject* group = s.CreateObject(groupName + n, &loader.gameObject());
    // Hidden before anything is added, so the pieces and the spawner never sit under an active
    // group during building.
    group->SetActive(false);
    PlacePieces(s, group, prefix + n + "_", pieces, looks);
    if (start) {
        GameObject* spawn = s.CreateObject(prefix + n + "_Start", group);
        PlaceAt(*spawn, *start);
        spawn->AddComponent<CarSpawner>();
    }
    // The position in Levels follows the order of calls, not `index`; call in ascending order if
    // the two must agree.
    loader.Levels.push_back(group);
    return group;
}

}  // namespace bd
