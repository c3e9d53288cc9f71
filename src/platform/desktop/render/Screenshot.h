#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bd::gl {

// Reads a rectangle of the current read framebuffer (by default the window's back buffer:
// call before swapping) as RGBA8, rows from the top. x, y are from the bottom-left, as in GL.
std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height);
inline std::vector<std::uint8_t> ReadPixels(int width, int height) {
    return ReadPixels(0, 0, width, height);
}

// Writes an 8-bit RGBA PNG (rows from the top), replacing `path` atomically (never through a
// link, a device or a folder in its place). Returns false on failure (error filled).
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string* error = nullptr);

// Reads any PNG as 8-bit RGBA (rows from the top).
bool ReadPng(const std::string& path, int* width, int* height, std::vector<std::uint8_t>* rgba,
             std::string* error = nullptr);

}  // namespace bd::gl
