#include "platform/desktop/audio/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace bd {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// A clip while it is made: float samples, worked on in place, then stored as 16 bits.
struct Draft {
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;
    bool loopable = false;
};

std::shared_ptr<Draft> NewClip(const char* name, int rate, double seconds, bool loopable) {
    auto c = std::make_shared<Draft>();
    c->name = name;
    c->sampleRate = std::max(rate, 1000);
    c->samples.assign(static_cast<std::size_t>(std::lround(seconds * c->sampleRate)), 0.0f);
    c->loopable = loopable;
    return c;
}

// Scales the draft to `peak` and stores it.
std::shared_ptr<const SoundClip> Finish(Draft& d, float peak) {
    float m = 0.0f;
    for (float s : d.samples) m = std::max(m, std::abs(s));
    if (m > 0.0f)
        for (float& s : d.samples) s *= peak / m;
    auto c = std::make_shared<SoundClip>();
    c->name = std::move(d.name);
    c->sampleRate = d.sampleRate;
    c->loopable = d.loopable;
    c->SetSamples(d.samples);
    return c;
}

// Attack-decay envelope: linear rise over `attack` s, then exponential fall with `tau` s,
// and a linear fade to 0 over the last `release` s before `end`.
double Env(double t, double attack, double tau, double end, double release = 0.01) {
    if (t < 0.0 || t >= end) return 0.0;
    double a = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    double d = tau > 0.0 ? std::exp(-(t - std::min(t, attack)) / tau) : 1.0;
    double r = std::min(1.0, (end - t) / std::max(release, 1e-4));
    return a * d * r;
}

// A note built from harmonics with 1/k^rolloff amplitudes; `odd` keeps odd harmonics only.
double Harmonic(double phase, int count, double rolloff, bool odd = false) {
    double s = 0.0;
    for (int k = 1, n = 0; n < count; ++k) {
        if (odd && k % 2 == 0) continue;
        s += std::sin(phase * k) / std::pow(static_cast<double>(k), rolloff);
        ++n;
    }
    return s;
}

// A bell-like tone: a fundamental and inharmonic partials.
double Bell(double t, double f) {
    return std::sin(kTau * f * t) + 0.4 * std::sin(kTau * f * 2.76 * t) * std::exp(-t * 8.0) +
           0.2 * std::sin(kTau * f * 5.4 * t) * std::exp(-t * 14.0);
}

// One-pole low-pass run twice round the buffer so its end joins its start (loopable noise).
std::vector<float> LoopedNoise(std::size_t n, double alpha, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<float> white(n);
    for (auto& w : white) w = u(rng);
    std::vector<float> out(n);
    double y = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            y += alpha * (white[i] - y);
            if (pass == 1) out[i] = static_cast<float>(y);
        }
    }
    return out;
}

}  // namespace

void SoundClip::SetSamples(std::span<const float> values) {
    samples.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        samples[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(values[i], -1.0f, 1.0f) * 32767.0f));
}

namespace clips {

std::shared_ptr<const SoundClip> Engine(int rate) {
    // One second holding whole cycles of every component (f0 = 50 Hz, firing at 25 Hz) loops
    // without a seam; the player's pitch follows the engine speed.
    auto c = NewClip("Engine", rate, 1.0, true);
    const double sr = c->sampleRate;
    const double f0 = 50.0;
    auto noise = LoopedNoise(c->samples.size(), 0.08, 7);
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        double s = 0.0;
        for (int k = 1; k <= 12; ++k) {
            double a = 1.0 / std::pow(static_cast<double>(k), 0.9);
            if (k % 2 == 0) a *= 1.3;  // even harmonics give the four-stroke burble
            s += a * std::sin(kTau * f0 * k * t + 0.7 * k);
        }
        double firing = 0.75 + 0.25 * std::sin(kTau * 25.0 * t);
        c->samples[i] = static_cast<float>(s * firing + 2.5 * noise[i]);
    }
    return Finish(*c, 0.6f);
}

std::shared_ptr<const SoundClip> Horn(int rate) {
    // Held for as long as the player holds the horn: one second of whole cycles of both tones
    // loops without a seam.
    auto c = NewClip("Horn", rate, 1.0, true);
    const double sr = c->sampleRate;
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        c->samples[i] = static_cast<float>(Harmonic(kTau * 415.0 * t, 8, 1.0) +
                                           Harmonic(kTau * 523.0 * t, 8, 1.0));
    }
    return Finish(*c, 0.7f);
}

std::shared_ptr<const SoundClip> Click(int rate) {
    auto c = NewClip("Click", rate, 0.03, false);
    const double sr = c->sampleRate;
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        double s = 0.6 * u(rng) + std::sin(kTau * 2200.0 * t);
        c->samples[i] = static_cast<float>(s * Env(t, 0.0005, 0.004, 0.03, 0.005));
    }
    return Finish(*c, 0.5f);
}

std::shared_ptr<const SoundClip> Buy(int rate) {
    auto c = NewClip("Buy", rate, 0.6, false);
    const double sr = c->sampleRate;
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        double s = Bell(t, 1318.5) * Env(t, 0.003, 0.09, 0.6, 0.02);
        s += Bell(t - 0.08, 1760.0) * Env(t - 0.08, 0.003, 0.18, 0.52, 0.02);
        c->samples[i] = static_cast<float>(s);
    }
    return Finish(*c, 0.6f);
}

std::shared_ptr<const SoundClip> Error(int rate) {
    auto c = NewClip("Error", rate, 0.4, false);
    const double sr = c->sampleRate;
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        double s = Harmonic(kTau * 220.0 * t, 6, 1.0, true) * Env(t, 0.005, 0.0, 0.16, 0.02);
        double t2 = t - 0.2;
        s += Harmonic(kTau * 185.0 * t2, 6, 1.0, true) * Env(t2, 0.005, 0.0, 0.2, 0.03);
        c->samples[i] = static_cast<float>(s);
    }
    return Finish(*c, 0.55f);
}

std::shared_ptr<const SoundClip> Success(int rate) {
    auto c = NewClip("Success", rate, 0.9, false);
    const double sr = c->sampleRate;
    const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        double s = 0.0;
        for (int n = 0; n < 4; ++n) {
            double tn = t - 0.1 * n;
            double len = 0.9 - 0.1 * n;
            s += (std::sin(kTau * notes[n] * tn) + 0.3 * std::sin(kTau * 2.0 * notes[n] * tn)) *
                 Env(tn, 0.004, n == 3 ? 0.3 : 0.15, len, 0.03);
        }
        c->samples[i] = static_cast<float>(s);
    }
    return Finish(*c, 0.6f);
}

std::shared_ptr<const SoundClip> Failure(int rate) {
    auto c = NewClip("Failure", rate, 1.2, false);
    const double sr = c->sampleRate;
    const double notes[3] = {392.0, 311.1, 261.6};
    double phase = 0.0;
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        int n = std::min(2, static_cast<int>(t / 0.3));
        double tn = t - 0.3 * n;
        double f = notes[n];
        if (n == 2) f *= 1.0 - 0.06 * std::min(1.0, tn / 0.6) + 0.01 * std::sin(kTau * 6.0 * tn);
        phase += kTau * f / sr;
        double len = n == 2 ? 0.6 : 0.28;
        double s = Harmonic(phase, 5, 1.6) * Env(tn, 0.01, n == 2 ? 0.5 : 0.0, len, 0.04);
        c->samples[i] = static_cast<float>(s);
    }
    return Finish(*c, 0.6f);
}

std::shared_ptr<const SoundClip> Alarm(int rate) {
    // Two tones a quarter second each, twice; the phase runs on across the switches and ends
    // on a whole number of cycles, so the clip loops cleanly.
    auto c = NewClip("Alarm", rate, 1.0, true);
    const double sr = c->sampleRate;
    double phase = 0.0;
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        double f = (static_cast<int>(t / 0.25) % 2 == 0) ? 960.0 : 770.0;
        c->samples[i] = static_cast<float>(Harmonic(phase, 4, 1.0, true));
        phase += kTau * f / sr;
    }
    return Finish(*c, 0.5f);
}

std::shared_ptr<const SoundClip> Hum(int rate) {
    // Four seconds of a room's electrics and air: mains hum at 50 Hz with its overtones, the
    // buzz of strip lights at 100 Hz, and the steady rush of ventilation. Whole cycles of every
    // tone, and looped noise, so the clip loops without a seam.
    auto c = NewClip("Hum", rate, 4.0, true);
    const double sr = c->sampleRate;
    auto air = LoopedNoise(c->samples.size(), 0.03, 21);
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        double mains = 0.5 * std::sin(kTau * 50.0 * t) + 0.3 * std::sin(kTau * 100.0 * t + 0.4) +
                       0.12 * std::sin(kTau * 150.0 * t + 1.1);
        double buzz = 0.05 * Harmonic(kTau * 100.0 * t, 6, 0.7, true);
        double breath = 1.0 + 0.08 * std::sin(kTau * 0.25 * t);
        c->samples[i] = static_cast<float>(mains + buzz + 9.0 * air[i] * breath);
    }
    return Finish(*c, 0.3f);
}

std::shared_ptr<const SoundClip> Traffic(int rate) {
    // Six seconds of a town heard from its streets: a low rumble under everything, and cars
    // passing at a distance, each a swell of tyre and engine noise. Every swell lies within the
    // clip and the noise is looped, so it loops without a seam.
    auto c = NewClip("Traffic", rate, 6.0, true);
    const double sr = c->sampleRate;
    auto rumble = LoopedNoise(c->samples.size(), 0.006, 31);
    auto tyres = LoopedNoise(c->samples.size(), 0.09, 32);
    struct Pass {
        double at, length, loudness, engineHz;
    };
    constexpr Pass kPasses[] = {{0.4, 2.2, 1.0, 38.0},
                                {2.3, 1.6, 0.6, 46.0},
                                {3.6, 2.0, 0.85, 33.0},
                                {4.9, 0.9, 0.4, 55.0}};
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        double s = 14.0 * rumble[i] + 0.05 * std::sin(kTau * 30.0 * t);
        for (const Pass& p : kPasses) {
            double x = (t - p.at) / p.length;
            if (x <= 0.0 || x >= 1.0) continue;
            double swell = std::sin(std::numbers::pi * x);
            swell *= swell * p.loudness;
            s += swell * (1.6 * tyres[i] + 0.12 * Harmonic(kTau * p.engineHz * t, 5, 1.2));
        }
        c->samples[i] = static_cast<float>(s);
    }
    return Finish(*c, 0.35f);
}

std::shared_ptr<const SoundClip> Outdoors(int rate) {
    // Eight seconds in the open: wind (looped low-passed noise swelling at 0.25 and 0.125 Hz)
    // and a few birds calling, each call a quick falling and rising whistle.
    auto c = NewClip("Outdoors", rate, 8.0, true);
    const double sr = c->sampleRate;
    auto wind = LoopedNoise(c->samples.size(), 0.02, 11);
    auto gust = LoopedNoise(c->samples.size(), 0.2, 12);
    struct Call {
        double at, pitch;
        int notes;
    };
    constexpr Call kCalls[] = {
        {0.7, 3400.0, 3}, {2.6, 4200.0, 2}, {3.1, 4000.0, 2}, {5.2, 3000.0, 4}, {6.9, 3800.0, 1}};
    constexpr double kNote = 0.09;  // seconds a whistle
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        double swell =
            0.6 + 0.25 * std::sin(kTau * 0.25 * t) + 0.15 * std::sin(kTau * 0.125 * t + 1.0);
        double s = 8.0 * wind[i] * swell + 0.6 * gust[i] * swell * swell;
        for (const Call& call : kCalls) {
            for (int n = 0; n < call.notes; ++n) {
                double tn = t - call.at - n * kNote * 1.4;
                if (tn < 0.0 || tn >= kNote) continue;
                double x = tn / kNote;
                double f = call.pitch * (1.0 - 0.25 * x + 0.35 * x * x);
                s += 0.2 * std::sin(kTau * f * tn) * Env(tn, 0.008, 0.0, kNote, 0.03);
            }
        }
        c->samples[i] = static_cast<float>(s);
    }
    return Finish(*c, 0.35f);
}

std::shared_ptr<const SoundClip> Rain(int rate) {
    // Six seconds of steady rain: the hiss of countless drops (bright looped noise over a soft
    // rush) and the patter of the nearest, each a tick of a few milliseconds. The ticks lie
    // within the clip and the noise is looped, so it loops without a seam.
    auto c = NewClip("Rain", rate, 6.0, true);
    const double sr = c->sampleRate;
    auto hiss = LoopedNoise(c->samples.size(), 0.45, 41);
    auto rush = LoopedNoise(c->samples.size(), 0.03, 42);
    auto grit = LoopedNoise(c->samples.size(), 0.9, 43);
    std::vector<double> patter(c->samples.size(), 0.0);
    std::mt19937 rng(44);
    std::uniform_real_distribution<double> when(0.0, 5.99), loud(0.2, 1.0);
    constexpr double kTick = 0.004;  // seconds a drop's tick rings
    for (int k = 0; k < 900; ++k) {
        const double at = when(rng), level = loud(rng);
        const auto first = static_cast<std::size_t>(at * sr);
        const auto length = static_cast<std::size_t>(kTick * sr);
        for (std::size_t j = 0; j < length && first + j < patter.size(); ++j)
            patter[first + j] += level * std::exp(-static_cast<double>(j) / (0.25 * length));
    }
    for (std::size_t i = 0; i < c->samples.size(); ++i) {
        const double s = 1.6 * hiss[i] + 6.0 * rush[i] + 0.9 * grit[i] * patter[i];
        c->samples[i] = static_cast<float>(s);
    }
    return Finish(*c, 0.3f);
}

}  // namespace clips

namespace {

// The ambient beds: seconds long each, and a scene plays one or two of them.
struct Bed {
    const char* name;
    std::shared_ptr<const SoundClip> (*make)(int rate);
};
constexpr Bed kBeds[] = {{"Hum", clips::Hum},
                         {"Traffic", clips::Traffic},
                         {"Outdoors", clips::Outdoors},
                         {"Rain", clips::Rain}};

const Bed* FindBed(std::string_view name) {
    for (const Bed& bed : kBeds)
        if (name == bed.name) return &bed;
    return nullptr;
}

}  // namespace

SoundLibrary::SoundLibrary(int rate) : sampleRate_(rate) {
    for (auto c :
         {clips::Engine(rate), clips::Horn(rate), clips::Click(rate), clips::Buy(rate),
          clips::Error(rate), clips::Success(rate), clips::Failure(rate), clips::Alarm(rate)}) {
        clips_.emplace(c->name, c);
    }
}

bool SoundLibrary::IsBed(std::string_view name) { return FindBed(name) != nullptr; }

std::shared_ptr<const SoundClip> SoundLibrary::Kept(std::string_view name) const {
    auto it = clips_.find(name);
    return it != clips_.end() ? it->second : nullptr;
}

void SoundLibrary::TakeFinished() {
    for (auto& [name, clip] : maker_.TakeFinished())
        if (clip) clips_.emplace(std::move(name), std::move(clip));
}

std::shared_ptr<const SoundClip> SoundLibrary::Ready(std::string_view name) {
    // Only a bed not kept yet can be waiting at the maker: nothing else takes its lock.
    if (auto c = Kept(name); c || !IsBed(name)) return c;
    TakeFinished();
    return Kept(name);
}

std::shared_ptr<const SoundClip> SoundLibrary::Request(std::string_view name) {
    if (auto c = Ready(name)) return c;
    const Bed* bed = FindBed(name);
    if (!bed) return nullptr;
    maker_.Ask(bed->name, [make = bed->make, rate = sampleRate_] { return make(rate); });
    // Without a thread of its own the maker has already made it.
    return Ready(name);
}

std::shared_ptr<const SoundClip> SoundLibrary::Get(std::string_view name) {
    if (auto c = Ready(name)) return c;
    const Bed* bed = FindBed(name);
    if (!bed) return nullptr;
    maker_.WaitFor(name);
    if (auto c = Ready(name)) return c;
    auto c = bed->make(sampleRate_);
    clips_.emplace(c->name, c);
    return c;
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> n;
    for (const auto& [k, v] : clips_) n.push_back(k);
    for (const auto& bed : kBeds)
        if (!clips_.contains(bed.name)) n.emplace_back(bed.name);
    std::sort(n.begin(), n.end());
    return n;
}

}  // namespace bd
