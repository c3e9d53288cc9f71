// The colour picker's palette redrawn and uploaded as the window shows it: each step sets a new
// hue (the picker rewrites its widgets and redraws the 128 x 128 palette) and the widgets'
// picture cache uploads it, finished on the GPU. Runs in a window (bench/paint/run.sh puts it
// under Xvfb on llvmpipe).

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>

#include "paint/PaletteScene.h"
#include "platform/desktop/render/GlWindow.h"
#include "platform/desktop/ui/ImageTextures.h"
#include "platform/ui/Slider.h"

namespace {

using namespace bd;

void BM_PaletteRedrawAndUpload(benchmark::State& state) {
    gl::WindowConfig config;
    config.hidden = true;
    std::string error;
    auto window = gl::GlWindow::Create(config, &error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    Engine engine;
    ColorPicker& picker = bench::OpenPaintPanel(engine);
    ui::ImageTextures pictures;
    pictures.For(picker.Texture);
    glFinish();
    float hue = 0;
    for (auto _ : state) {
        hue = hue > 0.99f ? 0.f : hue + 0.01f;
        picker.Hue->SetValue(hue);
        pictures.For(picker.Texture);
        glFinish();
    }
    state.counters["uploads"] = static_cast<double>(pictures.Uploads());
}
BENCHMARK(BM_PaletteRedrawAndUpload)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
