/*
 * Starts and stops a looping horn clip on the object's sound source, looking the source up afresh
 * on each call.
 */
#include "platform/carkit/Horn.h"

#include "platform/GameObject.h"
#include "platform/SoundSource.h"

namespace bd {

// Sets clip and loop at every call, so HornOn() plays the horn even if other code has changed the
// source since Start. Null when the object has no source.
SoundSource* Horn::Source() const {
    auto* source = gameObject().GetComponent<SoundSource>();
    if (source) {
        source->clip = "horn";
        source->loop = true;
    }
    return source;
}

void Horn::Start() { Source(); }

void Horn::HornOn() {
    if (auto* source = Source(); source && !source->isPlaying()) source->Play();
}

void Horn::HornOff() {
    if (auto* source = Source(); source && source->isPlaying()) source->Stop();
}

// Looks the source up directly instead of through Source(), so that asking does not alter its clip
// or loop.
bool Horn::sounding() const {
    auto* source = gameObject().GetComponent<SoundSource>();
    return source && source->isPlaying();
}

void Horn::Describe(Describer& d) {
    d.Property("sounding", [this] { return Value(sounding()); });
    d.Op("HornOn", [this] { HornOn(); });
    d.Op("HornOff", [this] { HornOff(); });
}

}  // namespace bd
