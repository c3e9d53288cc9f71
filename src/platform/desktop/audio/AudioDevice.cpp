/*
 * Mixes a list of voices into interleaved stereo floats, pulled by SDL's callback or by hand
 * through Mix and Advance. Both routes end in MixLocked, which needs the lock held: SDL holds it
 * around the callback, and Mix takes it itself. The voices, master volume and stats are shared
 * with the audio thread, so the methods here reach them between Lock and Unlock. One-shot voices
 * leave the list during the mix once they end; others stay until RemoveVoice.
 */
#include "platform/desktop/audio/AudioDevice.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/desktop/audio/SoundClip.h"

namespace bd {
namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AudioDevice::AudioDevice(AudioConfig config) : sampleRate_(config.sampleRate) {
    // Without a sound card the ALSA library writes a screenful of its own errors while SDL
    // looks for an output; the game says the one thing that matters itself.
    snd_lib_error_set_handler(&IgnoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // null device
    sdlInit_ = true;
    SDL_AudioSpec want{};
    want.freq = config.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(config.bufferFrames, 64, 8192));
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the frequency may differ from the request; SDL converts the rest, so the callback can
    // rely on stereo floats.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlInit_ = false;
        return;
    }
    // The mixer's pitch step divides by this, so it must be the rate the device really runs at.
    sampleRate_ = have.freq;
    // SDL opens devices paused; callbacks start from here.
    SDL_PauseAudioDevice(id_, 0);
}

AudioDevice::~AudioDevice() {
    // Closing the device ends the callbacks before the voices they read are destroyed.
    if (id_) SDL_CloseAudioDevice(id_);
    if (sdlInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* AudioDevice::DriverName() const {
    if (!id_) return "";
    const char* d = SDL_GetCurrentAudioDriver();
    return d ? d : "";
}

void AudioDevice::Lock() const {
    // The choice rests on id_, which is settled in the constructor, so Unlock releases the same
    // lock that Lock took.
    if (id_) {
        SDL_LockAudioDevice(id_);
    } else {
        nullMutex_.lock();
    }
}

void AudioDevice::Unlock() const {
    if (id_) {
        SDL_UnlockAudioDevice(id_);
    } else {
        nullMutex_.unlock();
    }
}

void AudioDevice::SetMasterVolume(float v) {
    Lock();
    master_ = std::clamp(v, 0.0f, 1.0f);
    Unlock();
}

float AudioDevice::MasterVolume() const {
    Lock();
    float v = master_;
    Unlock();
    return v;
}

void AudioDevice::SetPaused(bool paused) {
    if (id_) SDL_PauseAudioDevice(id_, paused ? 1 : 0);
}

AudioDevice::Stats AudioDevice::GetStats() const {
    Lock();
    Stats s = stats_;
    Unlock();
    return s;
}

void AudioDevice::AddVoice(std::shared_ptr<Voice> v) {
    Lock();
    voices_.push_back(std::move(v));
    Unlock();
}

void AudioDevice::RemoveVoice(const Voice* v) {
    Lock();
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [v](const std::shared_ptr<Voice>& x) { return x.get() == v; }),
                  voices_.end());
    Unlock();
}

void AudioDevice::PlayOneShot(std::shared_ptr<const SoundClip> clip, float volume, float pitch) {
    if (!clip || clip->samples.empty()) return;
    auto v = std::make_shared<Voice>();
    v->clip = std::move(clip);
    v->volume = std::clamp(volume, 0.0f, 4.0f);
    v->pitch = std::clamp(pitch, 0.05f, 8.0f);
    v->playing = true;
    v->oneShot = true;
    // The voice is filled in before it joins the list, so those writes need no lock.
    AddVoice(std::move(v));
}

void AudioDevice::Mix(float* out, int frames) {
    Lock();
    MixLocked(out, frames);
    Unlock();
}

void AudioDevice::Advance(double seconds) {
    int frames = static_cast<int>(std::lround(seconds * sampleRate_));
    std::vector<float> scratch(1024 * 2);
    // At 48000 Hz, 0.05 s is 2400 frames, mixed as 1024, 1024 and 352.
    while (frames > 0) {
        int n = std::min(frames, 1024);
        Mix(scratch.data(), n);
        frames -= n;
    }
}

void AudioDevice::MixLocked(float* out, int frames) {
    std::memset(out, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
    int active = 0;
    for (auto& vp : voices_) {
        Voice& v = *vp;
        if (!v.playing || !v.clip || v.clip->samples.empty()) continue;
        ++active;
        const std::vector<std::int16_t>& s = v.clip->samples;
        const double len = static_cast<double>(s.size());
        // Clip samples per output frame: a 24000 Hz clip at pitch 1 on a 48000 Hz device moves 0.5
        // each frame.
        const double step = v.pitch * static_cast<double>(v.clip->sampleRate) / sampleRate_;
        // Pan only lowers the far side: at 0.5 the left gain is halved and the right stays full.
        const float gl = v.volume * master_ * std::min(1.0f, 1.0f - v.pan);
        const float gr = v.volume * master_ * std::min(1.0f, 1.0f + v.pan);
        double pos = v.position;
        for (int i = 0; i < frames; ++i) {
            if (pos >= len) {
                if (v.loop) {
                    // The remainder keeps the fraction, so position 100.4 in a 100-sample clip
                    // resumes at 0.4 and the loop stays in time.
                    pos = std::fmod(pos, len);
                } else {
                    v.playing = false;
                    pos = len;
                    break;
                }
            }
            std::size_t i0 = static_cast<std::size_t>(pos);
            std::size_t i1 = i0 + 1;
            // The last sample blends into the first when looping, otherwise into itself, so the
            // read never passes the end.
            if (i1 >= s.size()) i1 = v.loop ? 0 : i0;
            float f = static_cast<float>(pos - static_cast<double>(i0));
            const float a = s[i0], b = s[i1];
            float x = (a + (b - a) * f) * SoundClip::kScale;
            if (v.fade < 1.0f) {
                x *= v.fade;
                v.fade = std::min(1.0f, v.fade + v.fadeStep);
            }
            out[2 * i] += x * gl;
            out[2 * i + 1] += x * gr;
            pos += step;
        }
        v.position = pos;
    }
    // Erasing waits until the loop over voices_ is done, as it would invalidate the iteration.
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(),
                       [](const std::shared_ptr<Voice>& x) { return x->oneShot && !x->playing; }),
        voices_.end());
    // Soft limit so several loud voices do not clip harshly.
    float peak = 0.0f;
    for (int i = 0; i < 2 * frames; ++i) {
        float x = out[i];
        if (x > 0.9f || x < -0.9f) x = std::tanh(x);
        out[i] = x;
        peak = std::max(peak, std::abs(x));
    }
    stats_.framesMixed += static_cast<std::uint64_t>(frames);
    stats_.lastPeak = peak;
    stats_.activeVoices = active;
}

void AudioDevice::Callback(void* self, Uint8* stream, int len) {
    auto* d = static_cast<AudioDevice*>(self);
    // SDL holds the device lock while the callback runs.
    ++d->stats_.callbacks;
    // SDL gives the length in bytes, and a stereo float frame takes 8: 8192 bytes are 1024 frames.
    d->MixLocked(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

}  // namespace bd
