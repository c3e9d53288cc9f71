#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/audio/ClipMaker.h"

namespace bd {

// Mono samples at a sample rate, kept as 16 bits (the whole range an ear tells apart, at half
// the memory of floats; the mixer works in float). Shared read-only between the game and the
// audio callback through shared_ptr<const SoundClip>.
struct SoundClip {
    static constexpr float kScale = 1.0f / 32767.0f;  // a stored sample to -1..1

    std::string name;
    int sampleRate = 48000;
    std::vector<std::int16_t> samples;
    bool loopable = false;  // ends join without a click (engine, horn, alarm, the ambient beds)

    float Sample(std::size_t i) const { return static_cast<float>(samples[i]) * kScale; }
    // Stores -1..1 values (beyond that clamped), rounded to the nearest step.
    void SetSamples(std::span<const float> values);

    double Length() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

// The procedural clips the game uses, generated at start-up (deterministic).
namespace clips {
std::shared_ptr<const SoundClip> Engine(int sampleRate);  // loopable harmonic idle tone
std::shared_ptr<const SoundClip> Horn(int sampleRate);    // loopable two-tone horn
std::shared_ptr<const SoundClip> Click(int sampleRate);
std::shared_ptr<const SoundClip> Buy(int sampleRate);
std::shared_ptr<const SoundClip> Error(int sampleRate);
std::shared_ptr<const SoundClip> Success(int sampleRate);
std::shared_ptr<const SoundClip> Failure(int sampleRate);
std::shared_ptr<const SoundClip> Alarm(int sampleRate);  // loopable siren
// Loopable ambient beds: a room's hum and ventilation, distant traffic, wind and birds, rain.
std::shared_ptr<const SoundClip> Hum(int sampleRate);
std::shared_ptr<const SoundClip> Traffic(int sampleRate);
std::shared_ptr<const SoundClip> Outdoors(int sampleRate);
std::shared_ptr<const SoundClip> Rain(int sampleRate);
}  // namespace clips

// All of the above by name: "Engine", "Horn", "Click", "Buy", "Error", "Success", "Failure",
// "Alarm", "Hum", "Traffic", "Outdoors", "Rain". The short clips are made at once. Each ambient
// bed holds seconds of samples and a scene plays one or two, so a bed is made only once it is
// asked for, on the library's own maker thread, and kept from then on.
class SoundLibrary {
  public:
    explicit SoundLibrary(int sampleRate = 48000);
    // Null when there is no clip of that name. A bed not made yet is made on the spot, or
    // waited for when the maker has it. It blocks, so tests use it and no frame does.
    std::shared_ptr<const SoundClip> Get(std::string_view name);
    // What a frame asks for: the clip if it is ready, else null. A bed not made yet is handed
    // to the maker (once, however often it is asked for) and is ready on a later call.
    std::shared_ptr<const SoundClip> Request(std::string_view name);
    // The clip if it is ready, without asking for a bed to be made.
    std::shared_ptr<const SoundClip> Ready(std::string_view name);
    // Whether the maker is at that bed (asked for and not made yet).
    bool Making(std::string_view name) const { return maker_.Making(name); }
    // Whether it names an ambient bed (made on request).
    static bool IsBed(std::string_view name);
    std::vector<std::string> Names() const;
    int SampleRate() const { return sampleRate_; }

  private:
    std::shared_ptr<const SoundClip> Kept(std::string_view name) const;
    void TakeFinished();

    int sampleRate_;
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> clips_;
    ClipMaker maker_;  // last: its thread ends before the rest goes
};

}  // namespace bd
