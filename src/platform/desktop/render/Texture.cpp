#include "platform/desktop/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace bd {
namespace {

std::atomic<int> gSizeLimit{0};

// Box-filters src (w x h) down by 2^level in each direction into dst.
void Downsample(const std::vector<std::uint8_t>& src, int w, int h, int level,
                std::vector<std::uint8_t>& dst, int* ow, int* oh) {
    int dw = std::max(1, w >> level), dh = std::max(1, h >> level);
    dst.resize(static_cast<std::size_t>(dw) * dh * 4);
    int fx = std::max(1, w / dw), fy = std::max(1, h / dh);
    for (int y = 0; y < dh; ++y) {
        for (int x = 0; x < dw; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < fy; ++j) {
                const std::uint8_t* row =
                    &src[(static_cast<std::size_t>(y * fy + j) * w + static_cast<std::size_t>(x * fx)) * 4];
                for (int i = 0; i < fx; ++i) {
                    for (int c = 0; c < 4; ++c) sum[c] += row[i * 4 + c];
                }
            }
            unsigned n = static_cast<unsigned>(fx * fy);
            std::uint8_t* out = &dst[(static_cast<std::size_t>(y) * dw + x) * 4];
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
    }
    *ow = dw;
    *oh = dh;
}

}  // namespace

Texture::Texture(int width, int height, glm::u8vec4 fill, TextureOptions options)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), options_(options) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    Fill(fill);
}

Texture::~Texture() { Release(); }

Texture::Texture(Texture&& other) noexcept { *this = std::move(other); }

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        Release();
        width_ = other.width_;
        height_ = other.height_;
        options_ = other.options_;
        pixels_ = std::move(other.pixels_);
        scratch_ = std::move(other.scratch_);
        id_ = std::exchange(other.id_, 0);
        uploadedW_ = other.uploadedW_;
        uploadedH_ = other.uploadedH_;
        uploadedLimit_ = other.uploadedLimit_;
        uploads_ = other.uploads_;
    }
    return *this;
}

void Texture::Release() {
    if (id_) glDeleteTextures(1, &id_);
    id_ = 0;
    uploadedW_ = uploadedH_ = 0;
    uploadedLimit_ = -1;
}

void Texture::SetPixel(int x, int y, glm::u8vec4 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

glm::u8vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::Fill(glm::u8vec4 c) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

void Texture::Apply() {
    int limit = SizeLimit();
    const std::uint8_t* data = pixels_.data();
    int w = width_, h = height_;
    if (limit > 0) {
        Downsample(pixels_, width_, height_, limit, scratch_, &w, &h);
        data = scratch_.data();
    }
    if (!id_) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (w == uploadedW_ && h == uploadedH_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, data);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
        GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        GLint mag = options_.linear ? GL_LINEAR : GL_NEAREST;
        GLint min = options_.mipmaps ? (options_.linear ? GL_LINEAR_MIPMAP_LINEAR
                                                        : GL_NEAREST_MIPMAP_NEAREST)
                                     : mag;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        uploadedW_ = w;
        uploadedH_ = h;
    }
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    uploadedLimit_ = limit;
    ++uploads_;
}

GLuint Texture::Prepare() {
    if (!id_ || uploadedLimit_ != SizeLimit()) Apply();
    return id_;
}

void Texture::SetSizeLimit(int level) { gSizeLimit.store(std::clamp(level, 0, 8)); }

int Texture::SizeLimit() { return gSizeLimit.load(); }

}  // namespace bd
