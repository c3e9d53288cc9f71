// The renderer benchmark (bench/render/run.sh runs it under Xvfb on llvmpipe): the benchmark
// scene at 1280x720, then a 128 x 128 texture rewritten and uploaded as a live screen would be.
// Environment: BAYDRIVE_BENCH_FRAMES, BAYDRIVE_BENCH_QUALITY, BAYDRIVE_BENCH_MSAA,
// BAYDRIVE_BENCH_GRADING (0/1), BAYDRIVE_BENCH_BLOOM (0/1), BAYDRIVE_BENCH_SHAFTS (0/1),
// BAYDRIVE_BENCH_MESHES, BAYDRIVE_BENCH_PNG,
// BAYDRIVE_BENCH_PROFILE (0/1: per-phase times), BAYDRIVE_BENCH_WIDTH, BAYDRIVE_BENCH_HEIGHT.
// Prints the frame times; fails only when no window opens or the frame came out one colour.
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/desktop/render/GlWindow.h"
#include "platform/desktop/render/Texture.h"
#include "render/RenderBench.h"

namespace bd {
namespace {
using namespace gl;

// Unset and empty variables both give the fallback. Text that does not start with a number gives 0
// through atoi, not the fallback, so a switch set to "on" reads as off.
int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Warm-up, fx and vsync have no variable here and keep their defaults. Returns false when the run
// failed or the last frame was flat.
bool SceneBench() {
    RenderBenchOptions o;
    o.width = EnvInt("BAYDRIVE_BENCH_WIDTH", 1280);
    o.height = EnvInt("BAYDRIVE_BENCH_HEIGHT", 720);
    o.frames = EnvInt("BAYDRIVE_BENCH_FRAMES", 300);
    o.quality = EnvInt("BAYDRIVE_BENCH_QUALITY", 0);
    o.samples = EnvInt("BAYDRIVE_BENCH_MSAA", 0);
    o.colorGrading = EnvInt("BAYDRIVE_BENCH_GRADING", 1) != 0;
    o.bloom = EnvInt("BAYDRIVE_BENCH_BLOOM", 0) != 0;
    o.shafts = EnvInt("BAYDRIVE_BENCH_SHAFTS", 0) != 0;
    o.meshes = EnvInt("BAYDRIVE_BENCH_MESHES", 200);
    o.profile = EnvInt("BAYDRIVE_BENCH_PROFILE", 0) != 0;
    // An empty value acts like an unset one, because RunRenderBench writes the picture only for a
    // non-empty path.
    if (const char* p = std::getenv("BAYDRIVE_BENCH_PNG")) o.screenshotPath = p;
    RenderBenchResult r = RunRenderBench(o);
    if (!r.ok) {
        std::fprintf(stderr, "render bench: %s\n", r.error.c_str());
        return false;
    }
    // Width and height are the drawable size of the last frame, which can differ from the size
    // asked for. The counts in brackets also describe that frame alone, while the times cover all
    // measured frames.
    std::printf(
        "render bench: %s\n  %dx%d, %d draw items (%d drawn in %d calls, %d culled, %d into the "
        "shadow map in %d calls, %ld triangles), quality %d, msaa %d, grading %s, bloom %s, "
        "shafts %s\n"
        "  %d frames: median %.2f ms, mean %.2f ms, p95 %.2f ms, worst %.2f ms\n",
        r.glRenderer.c_str(), r.width, r.height, r.drawItems, r.lastStats.instances,
        r.lastStats.drawCalls, r.lastStats.culled, r.lastStats.shadowInstances,
        r.lastStats.shadowDraws, r.lastStats.triangles, o.quality, o.samples,
        o.colorGrading ? "on" : "off", o.bloom ? "on" : "off", o.shafts ? "on" : "off", r.frames, r.medianMs, r.meanMs, r.p95Ms, r.worstMs);
    // Without profiling the phase medians are never filled in, so printing them would show only
    // defaults.
    if (o.profile) {
        const RenderStats& p = r.phaseMedians;
        std::printf(
            "  phase medians (glFinish after each): cull+sort %.2f, shadow %.2f, meshes %.2f, "
            "fx %.2f, composite %.2f, swap %.2f ms\n",
            p.cpuMs, p.shadowMs, p.sceneMs, p.fxMs, p.compositeMs, r.swapMedianMs);
    }
    if (r.flatImage) std::fprintf(stderr, "render bench: the last frame is one colour\n");
    return !r.flatImage;
}

// Rewriting a 128 x 128 texture pixel by pixel and uploading it, with and without mipmaps.
bool TextureBench() {
    // Nothing is drawn in this window; it supplies the GL context that the texture calls need.
    WindowConfig wc;
    wc.width = 64;
    wc.height = 64;
    std::string err;
    auto window = GlWindow::Create(wc, &err);
    if (!window) {
        std::fprintf(stderr, "texture bench: %s\n", err.c_str());
        return false;
    }
    for (bool mip : {false, true}) {
        Texture tex(128, 128, {0, 0, 0, 255}, TextureOptions{mip, false, true});
        // One upload before the clock starts, finished by glFinish, keeps first-time setup out of
        // the measurement.
        tex.Apply();
        glFinish();
        const int n = 500;
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
            // Red depends on i, so successive rewrites differ. The cast wraps at 256: x = 127 with
            // i = 200 gives 327, stored as 71.
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x)
                    tex.SetPixel(
                        x, y,
                        {static_cast<std::uint8_t>(x + i), static_cast<std::uint8_t>(y), 0, 255});
            tex.Apply();
        }
        // GL may still have uploads queued, so the clock stops only once they are done. Waiting
        // once after the loop rather than in each pass avoids adding a stall per frame; 250 ms
        // over 500 passes would print as 0.500.
        glFinish();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count() /
                    n;
        std::printf("texture 128x128 rewrite + upload%s: %.3f ms a frame\n",
                    mip ? " + mipmaps" : "", ms);
    }
    return true;
}

}  // namespace
}  // namespace bd

int main() {
    bool ok = bd::SceneBench();
    // TextureBench stands on the left of && so that it runs even after SceneBench has failed.
    ok = bd::TextureBench() && ok;
    return ok ? 0 : 1;
}
