#pragma once

namespace bd {

// Engine-wide quality settings. The game (its settings screens) writes them; the desktop
// front-end applies them at the next frame; headless runs only keep them.
struct RenderSettings {
    int qualityLevel = 0;  // index into the quality levels (QualityLevels.h); 0 is the best
    int antiAliasing = 4;  // multisample count: 0, 2, 4 or 8
    // Anti-aliasing by a screen pass over the picture instead of multisampling (the multisample
    // count is kept, unused, while it is on).
    bool edgeSmoothing = false;
    // Lower anti-aliasing, then the shadows' resolution, then shadows, the glow and rays, then
    // the 3D scene's size while frames run over their budget, and raise them again when there is
    // room (see AdaptiveQuality).
    bool adaptiveQuality = true;
    // How far adaptive quality has lowered the picture now (AdaptiveQuality's cut: 0 not at
    // all); the window's front-end sets it, for the frame-rate display to tell.
    int adaptiveCut = 0;
    // Casters that stand still are drawn into a cached layer of the shadow map, the moving ones
    // over it each frame; off, every caster is drawn every frame (to compare the two).
    bool shadowCache = true;
    int masterTextureLimit = 0;  // 0 = full-size textures, each step halves them
    int vSyncCount = 1;          // 0 = off, 1 = every vertical blank, 2 = every second
    int resolutionWidth = 0;     // requested window size; 0 = leave as it is
    int resolutionHeight = 0;
    bool fullScreen = false;
    bool bloom = false;        // bright parts of the picture glow into their surroundings
    bool lightShafts = false;  // rays of the sun through gaps in what stands before the sky
};

}  // namespace bd
