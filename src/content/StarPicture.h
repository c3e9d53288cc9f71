#pragma once

#include <memory>

#include "platform/render/TextureImage.h"

namespace bd {

// A white five-pointed star on a clear square, edges smoothed, for star signs that their
// image colour tints.
std::shared_ptr<TextureImage> StarPicture();

}  // namespace bd
