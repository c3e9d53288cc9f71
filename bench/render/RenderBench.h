#pragma once

#include <string>
#include <vector>

#include "platform/render/MeshData.h"
#include "platform/desktop/render/Renderer.h"

namespace bd::gl {

// A benchmark scene for the renderer: a ground plane, rows of low-poly cars (sixteen body
// shapes, five rim styles) driving in circles, and props (crates, ramps, poles), all lit and
// casting shadows, plus skid marks and tyre smoke, seen by an orbiting camera. `meshes` is the
// number of draw items (each car is ten: body, glass, four tyres, four rims).
struct RenderBenchOptions {
    int width = 1280;
    int height = 720;
    int meshes = 200;
    int warmupFrames = 30;
    int frames = 300;
    int quality = 0;         // renderer quality level
    int samples = 0;         // multisample count
    bool colorGrading = true;
    bool bloom = false;
    bool shafts = false;     // light shafts (only while the orbiting camera faces the sun)
    bool fx = true;          // trails and particles
    int vsync = 0;
    bool profile = false;    // per-phase times (slower: glFinish between phases)
    std::string screenshotPath;  // when set, the last frame is written there as PNG
};

struct RenderBenchResult {
    bool ok = false;
    std::string error;
    std::string glRenderer;
    int drawItems = 0;
    int frames = 0;
    double medianMs = 0.0;
    double p95Ms = 0.0;
    double worstMs = 0.0;
    double meanMs = 0.0;
    std::vector<double> frameMs;  // per measured frame, wall time start to start (incl. swap)
    RenderStats lastStats;
    RenderStats phaseMedians;     // with `profile`: median of each phase time over the frames
    double swapMedianMs = 0.0;    // with `profile`: median time in Swap
    bool flatImage = true;        // the last frame was a single colour
    int width = 0;
    int height = 0;
};

// Sixteen sample car shapes (hatchback, saloon, estate, coupe, pick-up, van, sports car, ...),

// Opens its own window (SDL video must be available), runs the scene, closes the window.
RenderBenchResult RunRenderBench(const RenderBenchOptions& options);

}  // namespace bd::gl
