#pragma once

#include <span>
#include <string>

#include "content/LevelLayouts.h"
#include "flow/levels/LevelGroupLoader.h"

namespace bd {

// Level group `index` of a loader: a hidden object groupName + index under the loader's
// object holding the pieces (named prefix + index + "_" + kind + number, as "P2_Cone1") and,
// when `start` is given, the car spawner prefix + index + "_Start" there; it joins the
// loader's Levels. Only the group the loader shows wakes its spawner. Groups given the same
// `looks` share the meshes of pieces alike (PlacePieces).
GameObject* AddLevelGroup(Scene& scene, LevelGroupLoader& loader, const std::string& groupName,
                          const std::string& prefix, std::size_t index,
                          std::span<const PiecePlacement> pieces, const Pose* start = nullptr,
                          LayoutBoxLooks* looks = nullptr);

}  // namespace bd
