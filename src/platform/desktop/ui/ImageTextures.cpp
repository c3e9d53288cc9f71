/*
 * Keeps one GL texture per picture and hands out its name. For makes the entry on the first
 * request and calls Upload when the picture's version differs from the one last sent. Forget,
 * which the destructor also runs, deletes the names and lets the pictures go.
 */
#include "platform/desktop/ui/ImageTextures.h"

#include "platform/render/TextureImage.h"

namespace bd::ui {

ImageTextures::~ImageTextures() { Forget(); }

GLuint ImageTextures::For(const std::shared_ptr<TextureImage>& image) {
    auto [it, fresh] = entries_.try_emplace(image.get());
    Entry& e = it->second;
    if (fresh) {
        e.source = image;
        glGenTextures(1, &e.id);
    }
    // A new entry's version starts at 0, which the picture's own could equal, so `fresh` forces
    // the first upload.
    if (fresh || e.version != image->version()) Upload(e, fresh);
    return e.id;
}

void ImageTextures::Upload(Entry& e, bool fresh) {
    const TextureImage& image = *e.source;
    // Bound through the same unit ImGui's renderer uses, which rebinds its own per draw.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Filter and wrap are set once, so a later change of pointFilter does not reach an existing
    // texture.
    if (fresh) {
        const GLint filter = image.pointFilter ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.Pixels().data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width(), image.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, image.Pixels().data());
    }
    e.version = image.version();
    ++uploads_;
}

void ImageTextures::Forget() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
    entries_.clear();
}

}  // namespace bd::ui
