#pragma once

#include <string>

namespace bd {

class Engine;

struct DesktopOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string screenshot;  // PNG of frame `frames` (0: the first drawn), then quit
    long frames = 0;         // quit after this many frames (0 = run until closed)
    bool stats = false;      // print frame times, the frames at each cut and peak memory at quit
    std::string scene;       // scene to start in (empty: the start-up scene)
    // Adaptive quality held at this cut for the whole run, screenshots too (-1: not held), to
    // look at and time each step.
    int heldCut = -1;
};

// Runs the game in a window from its first scene until the window closes or the game quits.
// Returns the exit status: 0, 1 when the screenshot cannot be written, 2 without a display.
int RunDesktop(Engine& engine, const DesktopOptions& options);

}  // namespace bd
