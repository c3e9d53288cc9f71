#pragma once

#include <memory>
#include <string>

#include "platform/desktop/render/GlWindow.h"

namespace bd::test {

// A window of `width` x `height` with its OpenGL context current, for the tests that draw into
// one; null, with `error` filled, where no window opens.
inline std::unique_ptr<gl::GlWindow> OpenTestWindow(int width, int height, std::string* error) {
    gl::WindowConfig config;
    config.width = width;
    config.height = height;
    return gl::GlWindow::Create(config, error);
}

}  // namespace bd::test
