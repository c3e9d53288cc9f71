#pragma once

namespace bd {

// Engine-wide quality settings. The game (its settings screens) writes them; the desktop
// front-end applies them at the next frame; headless runs only keep them.
struct RenderSettings {
    int qualityLevel = 0;        // index into the quality levels (QualityLevels.h); 0 is the best
    int antiAliasing = 4;        // multisample count: 0, 2, 4 or 8
    int masterTextureLimit = 0;  // 0 = full-size textures, each step halves them
    int vSyncCount = 1;          // 0 = off, 1 = every vertical blank, 2 = every second
    int resolutionWidth = 0;     // requested window size; 0 = leave as it is
    int resolutionHeight = 0;
    bool fullScreen = false;
    bool bloom = false;        // bright parts of the picture glow into their surroundings
    bool lightShafts = false;  // rays of the sun through gaps in what stands before the sky
};

}  // namespace bd
