#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace bd::test {

// Presses the button on the named object as a player would; false when it is missing, hidden
// or not interactable.
inline bool PressNamed(Scene& scene, const std::string& name) {
    GameObject* o = scene.Find(name);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    return b && b->Press();
}

// Whether the named object exists and is shown; a missing object fails the test.
inline bool Shown(Scene& scene, const std::string& name) {
    GameObject* o = scene.Find(name);
    EXPECT_NE(o, nullptr) << "no object " << name;
    return o && o->activeInHierarchy();
}

inline int CountNamed(Scene& scene, const std::string& name) {
    int n = 0;
    for (auto& o : scene.objects())
        if (o->name == name && !o->destroyed()) ++n;
    return n;
}

// Log lines written since `from`, without the per-frame detail lines (the money wallet's).
inline std::vector<std::string> LogSince(const Engine& engine, std::uint64_t from) {
    return engine.log.Since(from, nullptr, LogLevel::Info);
}

}  // namespace bd::test
