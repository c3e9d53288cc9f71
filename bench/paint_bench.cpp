// The colour picker's palette: its 128 x 128 (16,384 pixel) redraw on the CPU, and a whole
// change of colour from a slider (every widget of the picker rewritten, then the redraw), in
// the garage's paint panel. The upload to the GPU is measured by bench/paint/run.sh.

#include <benchmark/benchmark.h>

#include "garage/paint/ColorSlider.h"
#include "paint/PaletteScene.h"
#include "platform/ui/Slider.h"

namespace {

using namespace bd;

void BM_PaletteRedraw(benchmark::State& state) {
    Engine engine;
    ColorPicker& picker = bench::OpenPaintPanel(engine);
    float hue = 0;
    for (auto _ : state) {
        hue = hue > 0.99f ? 0.f : hue + 0.01f;
        picker.Hue->SetValueWithoutNotify(hue);
        picker.UpdateGradient();
        benchmark::DoNotOptimize(picker.Texture->Pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * ColorPickerCore::kPaletteSize *
                            ColorPickerCore::kPaletteSize);
}
BENCHMARK(BM_PaletteRedraw)->Unit(benchmark::kMicrosecond);

// What one step of a slider drag costs the picker: the colour, every other widget and the
// palette.
void BM_SliderStep(benchmark::State& state) {
    Engine engine;
    ColorPicker& picker = bench::OpenPaintPanel(engine);
    float r = 0;
    for (auto _ : state) {
        r = r > 0.99f ? 0.f : r + 0.01f;
        picker.R->Slider->SetValue(r);
        benchmark::DoNotOptimize(picker.Color);
    }
}
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
