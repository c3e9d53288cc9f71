#pragma once

#include <memory>

#include "platform/desktop/audio/AudioDevice.h"

namespace bd {

// One sound source: a clip, play/stop, loop, pitch, volume and its playing state. Every call
// locks the device briefly. Must not outlive its AudioDevice. Move-only.
class SoundPlayer {
  public:
    explicit SoundPlayer(AudioDevice& device, std::shared_ptr<const SoundClip> clip = nullptr);
    ~SoundPlayer();
    SoundPlayer(SoundPlayer&& other) noexcept;
    SoundPlayer& operator=(SoundPlayer&&) = delete;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void SetClip(std::shared_ptr<const SoundClip> clip);  // stops
    std::shared_ptr<const SoundClip> Clip() const;

    void Play();  // from the start (restarts when playing)
    // Play, rising from silence to the full volume over `seconds` (under one output frame:
    // at once, as Play).
    void FadeIn(double seconds);
    void Stop();   // and rewinds
    void Pause();  // keeps the position; Resume or Play continues
    void Resume();
    bool IsPlaying() const;

    void SetLoop(bool loop);
    bool Loop() const;
    void SetPitch(float pitch);  // playback rate, > 0 (clamped to 0.05..8)
    float Pitch() const;
    void SetVolume(float volume);  // 0..1 (clamped to 0..4)
    float Volume() const;
    void SetPan(float pan);  // -1..1
    double Time() const;     // seconds into the clip

  private:
    AudioDevice* device_;
    std::shared_ptr<AudioDevice::Voice> voice_;
};

}  // namespace bd
