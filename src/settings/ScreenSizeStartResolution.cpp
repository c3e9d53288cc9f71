#include "settings/ScreenSizeStartResolution.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"

namespace bd {
namespace {

struct StartResolution {
    int screenHeight;
    int width, height;
    float aspect;  // given to every camera; 2 for the tallest, not 1920 / 1080
};

constexpr StartResolution kRows[] = {
    {1080, 1920, 1080, 2.f},
    {720, 1280, 720, 1.7777778f},
    {480, 800, 480, 1.6666666f},
};

}  // namespace

void ScreenSizeStartResolution::Awake() { screen_ = engine().screenSize; }

void ScreenSizeStartResolution::Start() {
    log().Write(std::to_string(screen_.x) + " x " + std::to_string(screen_.y));
    log().Write("Screen Width : " + std::to_string(screen_.y));
    for (const StartResolution& row : kRows) {
        if (screen_.y != row.screenHeight) continue;
        // The window mode stays the player's: the display is asked for the size only.
        RenderSettings& render = engine().render;
        render.resolutionWidth = row.width;
        render.resolutionHeight = row.height;
        log().Write("Screen Resolution : " + std::to_string(row.width) + "x" +
                    std::to_string(row.height));
        for (Camera* camera : scene().FindObjectsOfType<Camera>(true)) camera->aspect = row.aspect;
        // The kit's steering wheel measures its screen area every frame, so nothing of it needs
        // to run again for the new aspect.
        return;
    }
}

}  // namespace bd
