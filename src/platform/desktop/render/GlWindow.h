#pragma once

#include <memory>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

namespace bd::gl {

struct WindowConfig {
    std::string title = "Baydrive";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;  // desktop-resolution full screen
    bool hidden = false;
    int vsync = 0;            // vertical-sync count: 0 = off, 1 = every vertical blank
};

// An SDL2 window with an OpenGL 3.3 core context (loaded through libepoxy). The window itself
// is single-sampled with a 24-bit depth buffer (none where the display has no such visual):
// the renderer draws views straight into it, or into its own offscreen framebuffer (where
// multisampling and the screen passes live) and copies them over. Other layers (ImGui, SDL
// input) use `Sdl()` and `Context()` directly.
class GlWindow {
public:
    // Creates the window and makes its context current. Returns null and fills `error` on failure.
    static std::unique_ptr<GlWindow> Create(const WindowConfig& config, std::string* error = nullptr);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Sdl() const { return window_; }
    SDL_GLContext Context() const { return context_; }
    void MakeCurrent();

    // Window size in screen coordinates, and the drawable size in pixels (equal except on
    // high-density displays).
    glm::ivec2 Size() const;
    glm::ivec2 DrawableSize() const;
    // A resolution change: resizes the window (and the display mode when `fullscreen`).
    void SetSize(int width, int height);

    // 0 = off, 1 = every vertical blank, n = every n-th (where the driver allows). Returns
    // whether the driver accepted it; the count is kept either way.
    bool SetVSync(int count);
    int VSync() const { return vsync_; }

    void SetFullscreen(bool on);
    bool Fullscreen() const;

    void Swap();

    // GL_RENDERER and GL_VERSION of the context.
    std::string RendererName() const;
    std::string VersionString() const;

private:
    GlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int vsync_ = 0;
};

}  // namespace bd::gl
