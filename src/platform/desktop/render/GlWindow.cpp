/*
 * Opens an SDL window with an OpenGL 3.3 core context and passes size, vsync, full-screen and swap
 * requests on to SDL. Create hands out an object only once the window, the context and the GL
 * version have been accepted; the other methods rely on that and do not check their handles. A
 * window holds one reference to SDL's video subsystem, which its destructor gives back last.
 */
#include "platform/desktop/render/GlWindow.h"

#include <epoxy/gl.h>

namespace bd::gl {

std::unique_ptr<GlWindow> GlWindow::Create(const WindowConfig& config, std::string* error) {
    auto fail = [&](std::string what) -> std::unique_ptr<GlWindow> {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    // SDL counts these calls, so a successful one must be matched by one SDL_QuitSubSystem, made
    // on the failure path below or by the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video");
    std::unique_ptr<GlWindow> w(new GlWindow());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A display without a depth-buffered visual still gets a window: the renderer then draws
    // every view offscreen.
    const char* failed = nullptr;
    // The depth size must be set before the window is created, as SDL picks the pixel format then.
    // If 24 bits yields no window or no context, the second round asks for 0; `failed` names the
    // step that failed last.
    for (int depth : {24, 0}) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depth);
        w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
        if (!w->window_) {
            failed = "SDL window";
            continue;
        }
        w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) break;
        failed = "OpenGL 3.3 core context";
        SDL_DestroyWindow(w->window_);
        w->window_ = nullptr;
    }
    if (!w->context_) {
        // window_ is null here, so the destructor will not give the video reference back.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(failed);
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // epoxy reports the version as ten times the major number plus the minor, so 3.3 reads as 33.
    // The query needs the context to be current.
    if (epoxy_gl_version() < 33) {
        if (error) *error = "OpenGL 3.3 is not available";
        return nullptr;
    }
    w->SetVSync(config.vsync);
    return w;
}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void GlWindow::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

glm::ivec2 GlWindow::Size() const {
    glm::ivec2 s(0);
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 GlWindow::DrawableSize() const {
    glm::ivec2 s(0);
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

void GlWindow::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (Fullscreen()) {
        SDL_DisplayMode mode;
        if (SDL_GetWindowDisplayMode(window_, &mode) == 0) {
            mode.w = width;
            mode.h = height;
            SDL_SetWindowDisplayMode(window_, &mode);
        }
    }
    SDL_SetWindowSize(window_, width, height);
}

bool GlWindow::SetVSync(int count) {
    // A negative count, which SDL would take as a request for adaptive sync, is stored as 0.
    vsync_ = count < 0 ? 0 : count;
    return SDL_GL_SetSwapInterval(vsync_) == 0;
}

void GlWindow::SetFullscreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool GlWindow::Fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

std::string GlWindow::RendererName() const {
    const GLubyte* s = glGetString(GL_RENDERER);
    // glGetString returns null on an error, and a std::string must not be built from null.
    return s ? reinterpret_cast<const char*>(s) : "";
}

std::string GlWindow::VersionString() const {
    const GLubyte* s = glGetString(GL_VERSION);
    return s ? reinterpret_cast<const char*>(s) : "";
}

}  // namespace bd::gl
