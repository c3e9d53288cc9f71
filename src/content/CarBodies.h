#pragma once

#include <vector>

#include "platform/render/MeshData.h"

namespace bd {

// The body shapes of the sixteen cars, by car index: one low-poly shape each.
std::vector<CarBodyParams> CarBodyShapes();

}  // namespace bd
