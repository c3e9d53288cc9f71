#pragma once

#include <memory>

#include "platform/render/TextureImage.h"

namespace bd {

// The pictures of the reward panels, drawn in code (smoothed edges, transparent around). Each is
// drawn once and shared by every scene that shows it; nothing changes them.
const std::shared_ptr<TextureImage>& CoinPicture();
const std::shared_ptr<TextureImage>& TicketPicture();
const std::shared_ptr<TextureImage>& CarPicture();
const std::shared_ptr<TextureImage>& RimPicture();
// The wheel's pointer, a triangle pointing down: pale at rest, bright while it touches a tile.
const std::shared_ptr<TextureImage>& PointerPicture(bool touching);

}  // namespace bd
