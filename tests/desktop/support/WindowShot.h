#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/desktop/render/Screenshot.h"
#include "platform/ui/UiBuild.h"

namespace bd::test {

// Runs `each` on every frame of the scene it sits in (from Update, or from OnGUI for labels).
class FrameHook : public Component {
    BD_COMPONENT(FrameHook)
  public:
    std::function<void(std::uint64_t frame)> onUpdate, onGui;
    void Update() override {
        if (onUpdate) onUpdate(time().frameCount);
    }
    void OnGUI() override {
        if (onGui) onGui(time().frameCount);
    }
};

// An 800x600 window shows the 1280x720 canvas at scale 0.625 below a 75-pixel bar.
struct WindowShot {
    static constexpr int kW = 800, kH = 600;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    static glm::ivec2 Pixel(float canvasX, float canvasY) {
        return {static_cast<int>(canvasX * 0.625f), static_cast<int>(75 + canvasY * 0.625f)};
    }
    // Off the picture (or without one) reads -1s, which match no colour.
    glm::ivec3 At(glm::ivec2 p) const {
        if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height ||
            rgba.size() < static_cast<std::size_t>(width) * height * 4)
            return glm::ivec3(-1);
        std::size_t i = (static_cast<std::size_t>(p.y) * width + p.x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    glm::ivec3 AtCanvas(float x, float y) const { return At(Pixel(x, y)); }
};

// Builds a one-scene game on a black backdrop, runs it in an 800x600 window and returns the
// picture of frame `frames`.
inline WindowShot ShootScene(const std::function<void(Scene&, FrameHook&)>& build,
                             long frames = 8) {
    namespace fs = std::filesystem;
    fs::path file =
        fs::temp_directory_path() / ("baydrive-shot-" + std::to_string(::getpid()) + ".png");
    Engine engine;
    engine.render.vSyncCount = 0;
    engine.RegisterScene("Shot", [&](Scene& s) {
        ui::MakePanel(s, "Backdrop", ui::At(Anchor::Center, 0, 0, kCanvasWidth, kCanvasHeight),
                      {0, 0, 0, 1});
        build(s, *s.CreateObject("Hook")->AddComponent<FrameHook>());
    });
    DesktopOptions opt;
    opt.width = WindowShot::kW;
    opt.height = WindowShot::kH;
    opt.frames = frames;
    opt.screenshot = file.string();
    WindowShot shot;
    EXPECT_EQ(RunDesktop(engine, opt), 0);
    std::string error;
    EXPECT_TRUE(gl::ReadPng(file.string(), &shot.width, &shot.height, &shot.rgba, &error)) << error;
    fs::remove(file);
    return shot;
}

}  // namespace bd::test
