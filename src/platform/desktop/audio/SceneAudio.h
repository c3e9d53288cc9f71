#pragma once

#include <map>
#include <string>

#include "platform/desktop/audio/SoundClip.h"
#include "platform/desktop/audio/SoundPlayer.h"

namespace bd {

class Scene;
class SoundSource;

// Plays a scene's sound sources: each frame every SoundSource gets a voice of its own that
// follows its clip, play state, loop, pitch, volume and mute; a source that is hidden or
// stopped is silent; one-shots are played on voices of their own; a clip that ends by itself
// is reported back to its source. Clips are the generated ones, by the sources' lower-case
// names ("engine", "horn", ...).
class SceneAudio {
  public:
    explicit SceneAudio(AudioDevice& device);
    SceneAudio(const SceneAudio&) = delete;
    SceneAudio& operator=(const SceneAudio&) = delete;

    // `dt` moves a null device's players on, so that clips still end.
    void Update(Scene& scene, double dt);
    // The scene is gone: silence and drop every voice.
    void Forget() { voices_.clear(); }
    // Voices currently sounding (for tests).
    int Sounding() const;

  private:
    struct Voice {
        Voice(AudioDevice& device) : player(device) {}
        SoundPlayer player;
        std::string clip;
        int plays = 0;         // the source's play count already acted on
        bool started = false;  // we started the player and it has not been stopped
        bool seen = false;
    };
    std::shared_ptr<const SoundClip> Clip(const std::string& name) const;
    void Follow(SoundSource& source, Voice& v);

    AudioDevice& device_;
    SoundLibrary library_;
    std::map<const SoundSource*, Voice> voices_;
};

}  // namespace bd
