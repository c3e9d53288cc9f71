#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace bd {

struct SoundClip;
class SoundPlayer;

struct AudioConfig {
    int sampleRate = 48000;
    int bufferFrames = 1024;
};

// The output: opens SDL's default audio device (stereo float) and mixes the registered sound
// players in SDL's audio callback. When no device can be opened (no sound card, or no audio
// driver at all) it becomes a null device: nothing is heard, players still work, and `Mix` or
// `Advance` move them on by hand. SDL_AUDIODRIVER=dummy gives a real callback with no output.
class AudioDevice {
  public:
    explicit AudioDevice(AudioConfig config = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsNull() const { return id_ == 0; }
    int SampleRate() const { return sampleRate_; }
    const char* DriverName() const;  // SDL's audio driver, "" for the null device

    void SetMasterVolume(float v);  // 0..1 (clamped)
    float MasterVolume() const;
    void SetPaused(bool paused);  // pauses the callback (and so all players)

    // Mixes `frames` stereo frames into `out` (interleaved L R) and advances the players, as
    // the callback does. For the null device and for tests; do not call on an open device while
    // its callback runs (it locks, so it is safe, but players would advance twice).
    void Mix(float* out, int frames);
    // Null device: advances the players by this much time (mixing into scratch).
    void Advance(double seconds);

    // Fire-and-forget: plays a clip once on a voice of its own.
    void PlayOneShot(std::shared_ptr<const SoundClip> clip, float volume = 1.0f,
                     float pitch = 1.0f);

    struct Stats {
        std::uint64_t callbacks = 0;
        std::uint64_t framesMixed = 0;
        float lastPeak = 0.0f;  // largest |sample| in the last mixed block
        int activeVoices = 0;   // voices playing in the last mixed block
    };
    Stats GetStats() const;

    // Locks the state shared with the callback (SDL_LockAudioDevice; a mutex when null).
    void Lock() const;
    void Unlock() const;

    // Shared between a SoundPlayer and the mixer; touched only under Lock().
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        double position = 0.0;  // in clip samples
        float volume = 1.0f;
        float pitch = 1.0f;
        float pan = 0.0f;  // -1 left .. 1 right
        bool playing = false;
        bool loop = false;
        bool oneShot = false;   // removed when it ends
        float fade = 1.0f;      // gain of a fade-in under way, rising to 1
        float fadeStep = 0.0f;  // what the fade rises by each output frame
    };

  private:
    friend class SoundPlayer;
    void AddVoice(std::shared_ptr<Voice> v);
    void RemoveVoice(const Voice* v);
    void MixLocked(float* out, int frames);
    static void Callback(void* self, Uint8* stream, int len);

    SDL_AudioDeviceID id_ = 0;
    int sampleRate_ = 48000;
    bool sdlInit_ = false;
    mutable std::recursive_mutex nullMutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    float master_ = 1.0f;
    Stats stats_;
};

}  // namespace bd
