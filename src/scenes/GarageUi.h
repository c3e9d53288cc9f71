#pragma once

#include <array>
#include <string>

#include "platform/Scene.h"
#include "platform/ui/UiBuild.h"

namespace bd {

// One row of rating indicators: a caption, a dark track and ten indicators named stem + k
// (k = 1..10), indicator k filling k tenths of the track. All ten start hidden.
void MakeRatingRow(Scene& s, const std::string& stem, const std::string& caption, float left,
                   float centreY, std::array<GameObject*, 10>& indicators,
                   GameObject* parent = nullptr);

}  // namespace bd
