/*
 * Keeps a picture in main memory that can be edited pixel by pixel, and a GL texture made from it.
 * Edits touch only the memory copy; Apply shrinks it by the global size limit, uploads it and
 * builds the mipmaps. Prepare hands out the GL name and calls Apply first if there is no upload
 * yet or the limit has changed since. Apply, Prepare and the release of a texture that was
 * uploaded need the GL context current.
 */
#include "platform/desktop/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace bd::gl {
namespace {

// Shared by all textures: the number of times each side is halved before upload, 0 for full size.
std::atomic<int> gSizeLimit{0};

// Box-filters src (w x h) down by 2^level in each direction into dst.
void Downsample(const std::vector<std::uint8_t>& src, int w, int h, int level,
                std::vector<std::uint8_t>& dst, int* ow, int* oh) {
    int dw = std::max(1, w >> level), dh = std::max(1, h >> level);
    dst.resize(static_cast<std::size_t>(dw) * dh * 4);
    // Source pixels per output pixel. Width 5 at level 1 gives dw = 2 and fx = 2, so the last
    // column is left out; width 4 at level 3 gives dw = 1 and fx = 4, so a side that bottoms out
    // at 1 is still averaged whole.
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
            // Adding half of n rounds to nearest: a sum of 10 over 4 pixels gives 12 / 4 = 3, not
            // 2.
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        }
    }
    *ow = dw;
    *oh = dh;
}

}  // namespace

// Sides below 1 become 1, so there is always a pixel to upload. No GL call is made here.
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
        mips_ = std::move(other.mips_);
        // The source gives up its name, or its destructor would delete the texture now owned here.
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
    // No upload has a side of 0 or a limit of -1, so the next Apply allocates storage afresh.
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
    const std::vector<std::uint8_t>* base = &pixels_;
    int w = width_, h = height_;
    if (limit > 0) {
        Downsample(pixels_, width_, height_, limit, scratch_, &w, &h);
        base = &scratch_;
    }
    if (!id_) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Storage and sampling parameters are set only when the uploaded size changes; otherwise the
    // pixels are replaced in place, which is cheaper for pictures that change often.
    const bool realloc = w != uploadedW_ || h != uploadedH_;
    auto upload = [&](int level, int lw, int lh, const std::uint8_t* data) {
        if (realloc) {
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, lw, lh, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, lw, lh, GL_RGBA, GL_UNSIGNED_BYTE, data);
        }
    };
    upload(0, w, h, base->data());
    int levels = 1;
    if (options_.mipmaps) {
        // Mipmaps are box-filtered here rather than by glGenerateMipmap, which llvmpipe does
        // with a draw per level (about 1.4 ms for 128 x 128 against 0.05 ms here).
        mips_.resize(16);
        const std::vector<std::uint8_t>* prev = base;
        int pw = w, ph = h;
        // An 8 x 2 base gives 4 x 1, 2 x 1 and 1 x 1, so levels ends at 4. Each level is filtered
        // from the one before, and prev points into mips_, which must therefore not be resized
        // inside the loop.
        while (pw > 1 || ph > 1) {
            std::vector<std::uint8_t>& next = mips_[static_cast<std::size_t>(levels)];
            int nw = 0, nh = 0;
            Downsample(*prev, pw, ph, 1, next, &nw, &nh);
            upload(levels, nw, nh, next.data());
            prev = &next;
            pw = nw;
            ph = nh;
            ++levels;
        }
    }
    if (realloc) {
        GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        GLint mag = options_.linear ? GL_LINEAR : GL_NEAREST;
        GLint min = options_.mipmaps ? (options_.linear ? GL_LINEAR_MIPMAP_LINEAR
                                                        : GL_NEAREST_MIPMAP_NEAREST)
                                     : mag;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        // Tells GL where the chain ends, so the texture counts as complete with just the levels
        // uploaded, even when that is level 0 alone.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
        uploadedW_ = w;
        uploadedH_ = h;
    }
    uploadedLimit_ = limit;
    ++uploads_;
}

// Does not notice pixel edits: after SetPixel or Fill, Apply must be called for them to show.
GLuint Texture::Prepare() {
    if (!id_ || uploadedLimit_ != SizeLimit()) Apply();
    return id_;
}

// Only stores the level, held to 0..8; each texture uploads again at its next Prepare.
void Texture::SetSizeLimit(int level) { gSizeLimit.store(std::clamp(level, 0, 8)); }

int Texture::SizeLimit() { return gSizeLimit.load(); }

}  // namespace bd::gl
