// The baseline of the memory benchmark (bench/memory.sh): a window of the game's size with its
// OpenGL 3.3 context that draws one empty frame, then prints its peak memory as the game's
// --stats does. With --triangle it draws one triangle with the smallest shader program
// instead: what the driver itself takes as soon as anything is drawn (on llvmpipe, the shader
// compiler's code and its first program), the part of the game's share no game can avoid.

#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/desktop/PeakMemory.h"
#include "platform/desktop/render/GlProgram.h"
#include "platform/desktop/render/GlWindow.h"

namespace {

void DrawOneTriangle() {
    const bd::gl::GlProgram program(
        "#version 330 core\nvoid main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> "
        "1) - 0.5, 0.0, 1.0); }\n",
        "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n", "triangle");
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    program.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
    glDeleteVertexArrays(1, &vao);
}

}  // namespace

int main(int argc, char** argv) {
    const bool triangle = argc > 1 && std::strcmp(argv[1], "--triangle") == 0;
    std::string error;
    auto window = bd::gl::GlWindow::Create(bd::gl::WindowConfig{}, &error);
    if (!window) {
        std::fprintf(stderr, "bare_window: %s\n", error.c_str());
        return 1;
    }
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (triangle) DrawOneTriangle();
    window->Swap();
    std::printf("peak memory: %.1f MiB\n",
                static_cast<double>(bd::PeakResidentBytes()) / (1024.0 * 1024.0));
    return 0;
}
