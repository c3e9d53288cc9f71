#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace bd {

// An RGBA8 picture written pixel by pixel by game code (the colour picker, generated
// patterns). `Apply` marks the pixels as final for now by bumping the version; the desktop
// front-end re-uploads a texture whose version changed, the headless one ignores it.
// Rows run from the top, four bytes a pixel.
class TextureImage {
  public:
    static constexpr int kMaxSize = 4096;

    // Sizes are clamped to 1..kMaxSize.
    TextureImage(int width, int height, glm::vec4 fill = glm::vec4(1.0f));

    int width() const { return width_; }
    int height() const { return height_; }

    // Colour components 0..1 (clamped); out-of-range coordinates are ignored.
    void SetPixel(int x, int y, glm::vec4 colour);
    // Out-of-range coordinates read transparent black.
    glm::vec4 GetPixel(int x, int y) const;
    void Fill(glm::vec4 colour);
    std::span<const std::uint8_t> Pixels() const { return pixels_; }
    // For writing a whole picture at once (rows from the top, RGBA); call Apply after.
    std::span<std::uint8_t> MutablePixels() { return pixels_; }

    // Drawn with the nearest pixel when enlarged (a palette whose cells must stay sharp)
    // instead of blending neighbours.
    bool pointFilter = false;

    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace bd
