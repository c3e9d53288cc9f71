#pragma once

#include <glm/glm.hpp>
#include <memory>

struct ImDrawList;
struct ImGuiContext;

namespace bd::ui {

class Fonts;

// Owns the ImGui context and its OpenGL 3 renderer for one window's GL context. The widgets
// are drawn into its background draw list (drop-down lists and overlays into the foreground
// one) between Begin and End; End renders them onto the window's framebuffer.
class ImGuiLayer {
  public:
    ImGuiLayer();
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    const Fonts& fonts() const { return *fonts_; }
    void Begin(glm::ivec2 drawableSize, float dt);
    ImDrawList* Back() const;
    ImDrawList* Front() const;
    void End();

  private:
    void UploadFontAtlas();

    ImGuiContext* context_ = nullptr;
    std::unique_ptr<Fonts> fonts_;
    unsigned fontTexture_ = 0;
};

}  // namespace bd::ui
