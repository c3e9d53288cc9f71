#pragma once

namespace bd {

class GameObject;
class Scene;

// The garage's first-start windows: the consent question (its AdsConsent and the analytics
// events of its answers), then `nicknameWindow`, each shown while it is still due.
void BuildFirstStartWindows(Scene& s, GameObject* nicknameWindow);

}  // namespace bd
