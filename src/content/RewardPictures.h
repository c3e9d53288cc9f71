#pragma once

#include <memory>

#include "platform/render/TextureImage.h"

namespace bd {

// The pictures of the reward panels, drawn in code (smoothed edges, transparent around).
std::shared_ptr<TextureImage> CoinPicture();
std::shared_ptr<TextureImage> TicketPicture();
std::shared_ptr<TextureImage> CarPicture();
std::shared_ptr<TextureImage> RimPicture();
// The wheel's pointer, a triangle pointing down: pale at rest, bright while it touches a tile.
std::shared_ptr<TextureImage> PointerPicture(bool touching);

}  // namespace bd
