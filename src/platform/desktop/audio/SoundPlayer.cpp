/*
 * Drives one voice that the audio device holds: the constructor registers it and the destructor
 * takes it out again. The controls and queries reach the voice through WithVoice, which keeps the
 * device locked while they touch it. Starting goes through FadeIn, with Play as a fade of no
 * length, while position, playing state and fade live in the voice itself.
 */
#include "platform/desktop/audio/SoundPlayer.h"

#include <algorithm>
#include <type_traits>

#include "platform/desktop/audio/SoundClip.h"

namespace bd {

SoundPlayer::SoundPlayer(AudioDevice& device, std::shared_ptr<const SoundClip> clip)
    : device_(&device), voice_(std::make_shared<AudioDevice::Voice>()) {
    // The clip goes in before AddVoice, while no one else knows the voice, so this needs no lock.
    voice_->clip = std::move(clip);
    device_->AddVoice(voice_);
}

SoundPlayer::~SoundPlayer() {
    if (voice_) device_->RemoveVoice(voice_.get());
}

// The voice stays at the same address, so the device needs no new registration. The emptied
// pointer keeps the other player's destructor from removing it.
SoundPlayer::SoundPlayer(SoundPlayer&& other) noexcept
    : device_(other.device_), voice_(std::move(other.voice_)) {}

namespace {
// Runs f on the voice under the device lock; a moved-from player does nothing.
template <typename F>
auto WithVoice(AudioDevice* d, const std::shared_ptr<AudioDevice::Voice>& v, F f) {
    using R = decltype(f(*v));
    // R() is the answer of a moved-from player: false, 0 or a null clip.
    if (!v) return R();
    d->Lock();
    if constexpr (std::is_void_v<R>) {
        f(*v);
        d->Unlock();
    } else {
        // The result is copied out before the unlock, so the caller holds no reference into the
        // voice.
        R r = f(*v);
        d->Unlock();
        return r;
    }
}
}  // namespace

void SoundPlayer::SetClip(std::shared_ptr<const SoundClip> clip) {
    WithVoice(device_, voice_, [&](AudioDevice::Voice& v) {
        v.clip = std::move(clip);
        v.playing = false;
        // A position counts samples of the old clip and means nothing in the new one.
        v.position = 0.0;
    });
}

std::shared_ptr<const SoundClip> SoundPlayer::Clip() const {
    return WithVoice(device_, voice_, [](AudioDevice::Voice& v) { return v.clip; });
}

void SoundPlayer::Play() { FadeIn(0.0); }

void SoundPlayer::FadeIn(double seconds) {
    // Counted in output frames, not clip samples: 0.4 s on a 48000 Hz device is 19200 frames, so
    // the step is 1/19200.
    const double frames = std::max(seconds, 0.0) * device_->SampleRate();
    WithVoice(device_, voice_, [&](AudioDevice::Voice& v) {
        v.position = 0.0;
        v.playing = v.clip && !v.clip->samples.empty();
        // Without a fade these reset to full level and no step, clearing what an earlier fade left
        // behind.
        v.fade = frames >= 1.0 ? 0.0f : 1.0f;
        v.fadeStep = frames >= 1.0 ? static_cast<float>(1.0 / frames) : 0.0f;
    });
}

void SoundPlayer::Stop() {
    WithVoice(device_, voice_, [](AudioDevice::Voice& v) {
        v.playing = false;
        v.position = 0.0;
    });
}

void SoundPlayer::Pause() {
    WithVoice(device_, voice_, [](AudioDevice::Voice& v) { v.playing = false; });
}

void SoundPlayer::Resume() {
    WithVoice(device_, voice_, [](AudioDevice::Voice& v) {
        // A voice at the clip's end stays silent, but after Stop the position is 0 and this plays
        // from the start.
        if (v.clip && v.position < static_cast<double>(v.clip->samples.size())) v.playing = true;
    });
}

bool SoundPlayer::IsPlaying() const {
    return WithVoice(device_, voice_, [](AudioDevice::Voice& v) { return v.playing; });
}

void SoundPlayer::SetLoop(bool loop) {
    WithVoice(device_, voice_, [&](AudioDevice::Voice& v) { v.loop = loop; });
}

bool SoundPlayer::Loop() const {
    return WithVoice(device_, voice_, [](AudioDevice::Voice& v) { return v.loop; });
}

void SoundPlayer::SetPitch(float pitch) {
    WithVoice(device_, voice_,
              [&](AudioDevice::Voice& v) { v.pitch = std::clamp(pitch, 0.05f, 8.0f); });
}

float SoundPlayer::Pitch() const {
    return WithVoice(device_, voice_, [](AudioDevice::Voice& v) { return v.pitch; });
}

void SoundPlayer::SetVolume(float volume) {
    WithVoice(device_, voice_,
              [&](AudioDevice::Voice& v) { v.volume = std::clamp(volume, 0.0f, 4.0f); });
}

float SoundPlayer::Volume() const {
    return WithVoice(device_, voice_, [](AudioDevice::Voice& v) { return v.volume; });
}

void SoundPlayer::SetPan(float pan) {
    WithVoice(device_, voice_,
              [&](AudioDevice::Voice& v) { v.pan = std::clamp(pan, -1.0f, 1.0f); });
}

double SoundPlayer::Time() const {
    return WithVoice(device_, voice_, [](AudioDevice::Voice& v) {
        // Uses the clip's own rate: position 24000 in a 48000 Hz clip is 0.5 s, whatever the
        // pitch.
        return v.clip && v.clip->sampleRate > 0 ? v.position / v.clip->sampleRate : 0.0;
    });
}

}  // namespace bd
