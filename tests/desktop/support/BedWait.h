#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Scene.h"
#include "platform/desktop/audio/SceneAudio.h"

namespace bd::test {

// Frames go on until no playing source waits for its bed (no time passes for the sound).
inline void UpdateUntilBedsReady(SceneAudio& audio, Scene& scene) {
    audio.Update(scene, 0.0);
    for (int i = 0; i < 5000 && audio.Waiting() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        audio.Update(scene, 0.0);
    }
    ASSERT_EQ(audio.Waiting(), 0) << "the bed never came";
}

}  // namespace bd::test
