#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/render/Camera.h"

namespace bd::test {

// `count` camera objects "Cam0", "Cam1", ... for a camera switcher to show in turn.
inline std::vector<GameObject*> AddCameras(Scene& s, int count) {
    std::vector<GameObject*> cameras;
    for (int i = 0; i < count; ++i) {
        GameObject* c = s.CreateObject("Cam" + std::to_string(i));
        c->AddComponent<Camera>();
        cameras.push_back(c);
    }
    return cameras;
}

}  // namespace bd::test
