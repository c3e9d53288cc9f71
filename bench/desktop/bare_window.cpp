// The baseline of the memory benchmark (bench/memory.sh): a window of the game's size with its
// OpenGL 3.3 context that draws one empty frame, then prints its peak memory as the game's
// --stats does.

#include <epoxy/gl.h>

#include <cstdio>
#include <string>

#include "platform/desktop/PeakMemory.h"
#include "platform/desktop/render/GlWindow.h"

int main() {
    std::string error;
    auto window = bd::gl::GlWindow::Create(bd::gl::WindowConfig{}, &error);
    if (!window) {
        std::fprintf(stderr, "bare_window: %s\n", error.c_str());
        return 1;
    }
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    window->Swap();
    std::printf("peak memory: %.1f MiB\n",
                static_cast<double>(bd::PeakResidentBytes()) / (1024.0 * 1024.0));
    return 0;
}
