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
// names ("engine", "horn", ...). No frame waits for an ambient bed to be made: a source that
// plays one not made yet asks the library for it and stays silent, and once the bed is ready
// (on a later frame) it fades in if the source still plays. A source that stopped or went
// meanwhile, or a scene that went, starts nothing; a stopped source asks for no bed.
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
    // Voices whose playing source waits for its bed to be made (for tests and benchmarks).
    int Waiting() const;
    const SoundLibrary& library() const { return library_; }

    // How long a bed that came late takes to rise to its volume.
    static constexpr double kLateFadeIn = 0.4;

  private:
    struct Voice {
        Voice(AudioDevice& device) : player(device) {}
        SoundPlayer player;
        std::string clip;
        int plays = 0;         // the source's play count already acted on
        bool started = false;  // we started the player and it has not been stopped
        bool late = false;     // the source played while its bed was being made
        bool seen = false;
    };
    void Follow(SoundSource& source, Voice& v);

    AudioDevice& device_;
    SoundLibrary library_;
    std::map<const SoundSource*, Voice> voices_;
};

}  // namespace bd
