#pragma once

#include <string>
#include <vector>

struct ImFont;

namespace bd::ui {

// The widget font, rasterised at a few pixel sizes so that text from small labels to large
// titles is drawn from a size at or just above it (scaled down, never blurred up). Falls back
// to ImGui's built-in font when the font file cannot be read. Needs a current ImGui context;
// the atlas is ImGui's.
class Fonts {
  public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit Fonts(const std::string& path = kDefaultPath);
    // The font to draw text of this pixel size with.
    ImFont* For(float pixelSize) const;
    bool UsingFallback() const { return fallback_; }

  private:
    std::vector<ImFont*> fonts_;  // ascending size
    bool fallback_ = false;
};

}  // namespace bd::ui
