#pragma once

namespace bd {

struct RenderSettings;

// The engine's quality levels, best first. Each says what the renderer spends on a frame;
// switching between them is cheap except for the multisample count, which the level carries
// for a switch that applies its expensive changes too (the offscreen targets are made anew).
struct QualityLevel {
    const char* name;
    bool shadows;
    int shadowMapSize;
    int shadowTaps;      // hardware-filtered shadow lookups a pixel (1 or 4)
    float drawDistance;  // metres a camera sees at most, faded into the sky; 0 = its far clip
    int particleStride;  // every n-th smoke particle is drawn; 0 = none
    bool trails;         // skid marks
    int antiAliasing;    // multisample count, applied with the expensive changes
};

int QualityLevelCount();
const QualityLevel& QualityLevelAt(int index);  // clamped to the levels there are

// Switches the engine to a quality level (clamped). With `applyExpensiveChanges` the level's
// multisample count replaces the current one as well.
void SetQualityLevel(RenderSettings& settings, int index, bool applyExpensiveChanges);

}  // namespace bd
