#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace bd::gl {

struct TextureOptions {
    bool mipmaps = true;   // build mipmaps at each upload (on the CPU; trilinear filtering)
    bool repeat = true;    // wrap, else clamp to edge
    bool linear = true;    // bilinear, else nearest
};

// An RGBA8 texture written pixel by pixel on the CPU, then uploaded with `Apply`. The pixels
// stay on the CPU, so a texture can be created and written without GL; GL objects are made at
// the first upload. Re-uploading at the same size uses glTexSubImage2D (a 128 x 128 texture
// rewritten every frame costs one small copy). Move-only.
//
// The texture size limit (a global setting, like a mip bias) halves the uploaded resolution
// per level: 0 = full size, 1 = half, 2 = quarter, ... (never below 1 x 1). Textures uploaded
// under another limit are uploaded again at their next `Prepare`.
class Texture {
public:
    Texture(int width, int height, glm::u8vec4 fill = {255, 255, 255, 255},
            TextureOptions options = {});
    ~Texture();
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    void SetPixel(int x, int y, glm::u8vec4 rgba);  // out of range: ignored
    glm::u8vec4 GetPixel(int x, int y) const;        // out of range: 0
    void Fill(glm::u8vec4 rgba);
    // Rows from the top, 4 bytes a pixel.
    std::span<std::uint8_t> Pixels() { return pixels_; }
    std::span<const std::uint8_t> Pixels() const { return pixels_; }

    // Uploads the CPU pixels now (needs a current GL context).
    void Apply();
    // Uploads when never uploaded or when the size limit changed since; returns the GL name.
    GLuint Prepare();
    GLuint Id() const { return id_; }
    // Size on the GPU after the limit of the last upload (0 before any).
    int UploadedWidth() const { return uploadedW_; }
    int UploadedHeight() const { return uploadedH_; }
    std::uint64_t UploadCount() const { return uploads_; }

    static void SetSizeLimit(int level);  // clamped to 0..8
    static int SizeLimit();

private:
    void Release();

    int width_ = 0;
    int height_ = 0;
    TextureOptions options_;
    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint8_t> scratch_;  // downsampled copy when the limit is above 0
    std::vector<std::vector<std::uint8_t>> mips_;  // CPU-built mipmap levels 1..
    GLuint id_ = 0;
    int uploadedW_ = 0;
    int uploadedH_ = 0;
    int uploadedLimit_ = -1;
    std::uint64_t uploads_ = 0;
};

}  // namespace bd::gl
