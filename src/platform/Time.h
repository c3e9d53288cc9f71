#pragma once

#include <cstdint>

namespace bd {

// Clocks of the current frame, advanced by the engine at the start of each frame.
struct Time {
    double deltaTime = 0;          // game time of this frame (scaled)
    double unscaledDeltaTime = 0;  // real length of this frame
    double time = 0;               // game time since start, stops while timeScale is 0
    double unscaledTime = 0;       // frame-based real time since start
    double realtimeSinceStartup = 0;
    double timeScale = 1;
    double fixedDeltaTime = 1.0 / 60.0;
    std::uint64_t frameCount = 0;
};

}  // namespace bd
