#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/desktop/render/GlWindow.h"

namespace bd::test {

// Opens `window` at `width` x `height` with its OpenGL context current, for the tests that draw
// into one: `ASSERT_TRUE(OpenTestWindow(window, kW, kH))`. A failure carries the window's error.
inline ::testing::AssertionResult OpenTestWindow(std::unique_ptr<gl::GlWindow>& window, int width,
                                                 int height) {
    gl::WindowConfig config;
    config.width = width;
    config.height = height;
    std::string error;
    window = gl::GlWindow::Create(config, &error);
    if (window) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no window: " << error;
}

}  // namespace bd::test
