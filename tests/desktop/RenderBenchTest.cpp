// The renderer benchmark, run on demand (it is disabled in the normal suite):
//   tests/with_xvfb.sh build/tests/baydrive_desktop_tests
//       --gtest_also_run_disabled_tests --gtest_filter='RenderBenchmark.*'
// or bench/render/run.sh. Environment: BAYDRIVE_BENCH_FRAMES, BAYDRIVE_BENCH_QUALITY,
// BAYDRIVE_BENCH_MSAA, BAYDRIVE_BENCH_GRADING (0/1), BAYDRIVE_BENCH_MESHES, BAYDRIVE_BENCH_PNG,
// BAYDRIVE_BENCH_PROFILE (0/1: per-phase times), BAYDRIVE_BENCH_WIDTH, BAYDRIVE_BENCH_HEIGHT.
// Prints the frame times; never asserts on them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/desktop/render/RenderBench.h"

namespace bd {
namespace {

// Reads a whole number from the environment. An unset or empty variable gives the fallback, but
// text that does not start with a number gives 0, because that is what atoi returns for it.
int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

TEST(RenderBenchmark, DISABLED_Scene200MeshesShadows720p) {
    RenderBenchOptions o;
    o.width = EnvInt("BAYDRIVE_BENCH_WIDTH", 1280);
    o.height = EnvInt("BAYDRIVE_BENCH_HEIGHT", 720);
    o.frames = EnvInt("BAYDRIVE_BENCH_FRAMES", 300);
    o.quality = EnvInt("BAYDRIVE_BENCH_QUALITY", 0);
    o.samples = EnvInt("BAYDRIVE_BENCH_MSAA", 0);
    // Nonzero means on. A word such as "on" parses as 0 and therefore turns grading off, although
    // the default is on.
    o.colorGrading = EnvInt("BAYDRIVE_BENCH_GRADING", 1) != 0;
    o.meshes = EnvInt("BAYDRIVE_BENCH_MESHES", 200);
    o.profile = EnvInt("BAYDRIVE_BENCH_PROFILE", 0) != 0;
    // Unlike the numbers, the path is taken whenever the variable is set, even to an empty string.
    if (const char* p = std::getenv("BAYDRIVE_BENCH_PNG")) o.screenshotPath = p;
    RenderBenchResult r = RunRenderBench(o);
    // A failed run stops here with its error, before figures that mean nothing could be printed.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(r.flatImage);
    // The first group describes the load and the second the times. The counts come from lastStats,
    // while the times summarise r.frames frames.
    std::printf(
        "render bench: %s\n  %dx%d, %d draw items (%d drawn in %d calls, %d culled, %d into the "
        "shadow map in %d calls, %ld triangles), quality %d, msaa %d, grading %s\n"
        "  %d frames: median %.2f ms, mean %.2f ms, p95 %.2f ms, worst %.2f ms\n",
        r.glRenderer.c_str(), r.width, r.height, r.drawItems, r.lastStats.instances,
        r.lastStats.drawCalls, r.lastStats.culled, r.lastStats.shadowInstances,
        r.lastStats.shadowDraws, r.lastStats.triangles, o.quality, o.samples,
        o.colorGrading ? "on" : "off", r.frames, r.medianMs, r.meanMs, r.p95Ms, r.worstMs);
    // Waiting for the GPU after each phase makes the phases measurable but keeps CPU and GPU from
    // overlapping, so compare total frame times only between runs with the same profile setting.
    if (o.profile) {
        const RenderStats& p = r.phaseMedians;
        std::printf("  phase medians (glFinish after each): cull+sort %.2f, shadow %.2f, meshes %.2f, "
                    "fx %.2f, composite %.2f, swap %.2f ms\n",
                    p.cpuMs, p.shadowMs, p.sceneMs, p.fxMs, p.compositeMs, r.swapMedianMs);
    }
}

}  // namespace
}  // namespace bd
