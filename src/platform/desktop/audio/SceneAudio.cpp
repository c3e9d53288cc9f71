#include "platform/desktop/audio/SceneAudio.h"

#include <cctype>

#include "platform/Scene.h"
#include "platform/SoundSource.h"

namespace bd {
namespace {

// The library names its clips with a capital ("Engine"); sources use lower case.
std::string LibraryName(const std::string& name) {
    std::string key = name;
    if (!key.empty()) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return key;
}

}  // namespace

SceneAudio::SceneAudio(AudioDevice& device) : device_(device), library_(device.SampleRate()) {}

void SceneAudio::Update(Scene& scene, double dt) {
    for (auto& [source, v] : voices_) v.seen = false;
    for (SoundSource* s : scene.FindObjectsOfType<SoundSource>(true)) {
        auto [it, added] = voices_.try_emplace(s, device_);
        it->second.seen = true;
        Follow(*s, it->second);
    }
    std::erase_if(voices_, [](const auto& entry) { return !entry.second.seen; });
    if (device_.IsNull()) device_.Advance(dt);
}

void SceneAudio::Follow(SoundSource& s, Voice& v) {
    bool shown = s.IsActiveAndEnabled();
    int oneShotPlays = 0;
    for (const std::string& name : s.TakeOneShots()) {
        ++oneShotPlays;
        if (shown && !s.mute)
            device_.PlayOneShot(library_.Request(LibraryName(name)), s.volume, s.pitch);
    }
    // Play() since the last frame restarts the clip, as it does on a playing source.
    int newPlays = s.playCount() - v.plays - oneShotPlays;
    v.plays = s.playCount();
    bool wanted = shown && s.isPlaying();

    if (v.clip != s.clip || !v.player.Clip()) {
        const std::string name = LibraryName(s.clip);
        std::shared_ptr<const SoundClip> clip =
            wanted ? library_.Request(name) : library_.Ready(name);
        v.player.SetClip(clip);
        v.clip = s.clip;
        v.started = false;
        if (!clip) {
            // Nothing to play yet: no such clip, or a bed being made, which fades in when it
            // comes if the source still plays then.
            v.late = wanted && SoundLibrary::IsBed(name);
            return;
        }
    }
    v.player.SetLoop(s.loop);
    v.player.SetPitch(s.pitch);
    v.player.SetVolume(s.mute ? 0.f : s.volume);

    if (wanted && (newPlays > 0 || !v.started)) {
        if (v.late)
            v.player.FadeIn(kLateFadeIn);
        else
            v.player.Play();
        v.started = true;
    } else if (wanted && !v.player.IsPlaying()) {
        s.MarkFinished();
        v.started = false;
    } else if (!wanted && v.started) {
        v.player.Stop();
        v.started = false;
    }
    v.late = false;
}

int SceneAudio::Sounding() const {
    int n = 0;
    for (const auto& [source, v] : voices_) n += v.player.IsPlaying() ? 1 : 0;
    return n;
}

int SceneAudio::Waiting() const {
    int n = 0;
    for (const auto& [source, v] : voices_) n += v.late ? 1 : 0;
    return n;
}

}  // namespace bd
