/*
 * Turns the car's speed into the pitch of a looping engine clip. Start() prepares the sound
 * source, then Update() stops it, or sets its pitch and keeps it playing, depending on the player
 * vehicle's engine.
 */
#include "platform/carkit/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/SoundSource.h"
#include "platform/carkit/SimpleVehicleController.h"
#include "platform/vehicle/PlayerVehicle.h"

namespace bd {

float EngineSound::PitchAt(float speed) const {
    // The speed is held to 0..topSpeed: with the default fields, 60 gives t = 0.5 and a pitch of
    // 0.8 + 1.2 * 0.5 = 1.4. A topSpeed of zero or less gives the idle pitch and avoids the
    // division.
    float t = topSpeed > 0.f ? std::clamp(speed / topSpeed, 0.f, 1.f) : 0.f;
    return idlePitch + (topPitch - idlePitch) * t;
}

void EngineSound::Start() {
    if (auto* sound = gameObject().GetComponent<SoundSource>()) {
        sound->clip = "engine";
        sound->loop = true;
    }
}

void EngineSound::Update() {
    auto* sound = sound_.On(gameObject());
    if (!sound) return;
    auto* player = player_.OnOrAbove(gameObject());
    // Without a PlayerVehicle on the object or above it, the engine counts as running.
    bool running = !player || player->engineOn;
    if (!running) {
        if (sound->isPlaying()) sound->Stop();
        return;
    }
    auto* kit = kit_.OnOrAbove(gameObject());
    float speed = kit ? kit->CurrentSpeed() : 0.f;
    // An infinite or NaN multiplier is replaced by 1 so that it cannot reach the sound's pitch.
    float multiplier = std::isfinite(pitchMultiplier) ? pitchMultiplier : 1.f;
    sound->pitch = PitchAt(speed) * multiplier;
    if (!sound->isPlaying()) sound->Play();
}

void EngineSound::Describe(Describer& d) {
    d.Field("pitchMultiplier", pitchMultiplier);
    d.Field("idlePitch", idlePitch);
    d.Field("topPitch", topPitch);
    d.Field("topSpeed", topSpeed);
}

}  // namespace bd
