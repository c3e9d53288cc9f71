/*
 * Moves RGBA8 pictures between the GL framebuffer, memory and PNG files. ReadPixels turns GL's
 * bottom-up rows over, so its result can go straight to WritePng, which encodes into a string and
 * hands that to the atomic file writer. ReadPng goes the other way through libpng's simplified
 * interface. Failures come back as false with a message that starts with the path.
 */
#include "platform/desktop/render/Screenshot.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <epoxy/gl.h>
#include <png.h>

#include "platform/store/SafeFile.h"

namespace bd::gl {

std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height) {
    std::vector<std::uint8_t> px;
    if (width <= 0 || height <= 0) return px;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    px.resize(row * static_cast<std::size_t>(height));
    // A row is width * 4 bytes, already a multiple of 4, so this alignment adds no padding; a
    // leftover 8 would pad odd widths and run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL rows run bottom-up; flip to top-down.
    std::vector<std::uint8_t> tmp(row);
    // Swaps rows from both ends inwards; with height 5 rows 0 and 4, then 1 and 3 change places
    // and row 2 stays.
    for (int j = 0; j < height / 2; ++j) {
        std::uint8_t* a = &px[static_cast<std::size_t>(j) * row];
        std::uint8_t* b = &px[static_cast<std::size_t>(height - 1 - j) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return px;
}

namespace {
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
}
// Passed instead of null, for which libpng would use its stdio flush and take the string for a
// FILE.
void NoFlush(png_structp) {}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = path + ": " + what;
        return false;
    };
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return fail("bad image size");
    }
    // Encoded in memory, then written beside the file and renamed over it in one step.
    std::string encoded;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return fail("png_create_write_struct");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return fail("png_create_info_struct");
    }
    // libpng reports errors by jumping back here, so this has to come before the calls that
    // encode.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return fail("libpng write error");
    }
    png_set_write_fn(png, &encoded, AppendToString, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, const_cast<png_bytep>(&rgba[static_cast<std::size_t>(y) * width * 4]));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::string why;
    if (!WriteFileAtomically(path, encoded, 0644, why)) return fail(why);
    return true;
}

// The three outputs must not be null and change only on success; error may be null.
bool ReadPng(const std::string& path, int* width, int* height, std::vector<std::uint8_t>* rgba,
             std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        if (error) *error = path + ": " + image.message;
        return false;
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: 3 x 2 pixels need 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> buf(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) {
        if (error) *error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    *rgba = std::move(buf);
    return true;
}

}  // namespace bd::gl
