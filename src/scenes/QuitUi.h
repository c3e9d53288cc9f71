#pragma once

namespace bd {

class Scene;
struct GarageParts;

// The garage's quit button and the window that asks before the game ends, with the MainMenu
// whose Exit ends it.
void BuildQuitWindow(Scene& s, const GarageParts& g);

}  // namespace bd
