#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace bd {
class TextureImage;
}

namespace bd::ui {

// The GL textures of the pictures that widgets show, one per TextureImage. A picture is
// uploaded when first shown and again only when its version changed (its size is fixed, so
// that is a sub-image copy of its pixels). Each entry keeps its picture alive, so the key
// stays unique; Forget drops them all when a scene replaces the previous one. Needs the
// window's GL context to be current for its whole life.
class ImageTextures {
  public:
    ImageTextures() = default;
    ~ImageTextures();
    ImageTextures(const ImageTextures&) = delete;
    ImageTextures& operator=(const ImageTextures&) = delete;

    // The GL name of the picture's texture, up to date with its last Apply.
    GLuint For(const std::shared_ptr<TextureImage>& image);
    void Forget();
    std::size_t Count() const { return entries_.size(); }
    std::uint64_t Uploads() const { return uploads_; }

  private:
    struct Entry {
        std::shared_ptr<TextureImage> source;
        GLuint id = 0;
        std::uint64_t version = 0;
    };
    void Upload(Entry& e, bool fresh);

    std::unordered_map<const TextureImage*, Entry> entries_;
    std::uint64_t uploads_ = 0;
};

}  // namespace bd::ui
