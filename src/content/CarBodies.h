#pragma once

#include <vector>

#include "content/CarMeshes.h"

namespace bd {

// The body shapes of the sixteen cars, by car index: one low-poly shape each.
std::vector<CarBodyParams> CarBodyShapes();

}  // namespace bd
