/*
 * Blinks a list of lamp objects by adding up frame time and swapping their shown state. SetOn()
 * sets the mode, Update() does the timing, and both go through ShowLamps(), which keeps lit_ in
 * step with the lamps.
 */
#include "platform/carkit/FlashingLights.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace bd {

// Switching on begins with a full lit interval, even when the lamps were already flashing.
void FlashingLights::SetOn(bool on) {
    on_ = on;
    elapsed_ = 0;
    ShowLamps(on);
}

// Applies on_ rather than plain off, so a SetOn(true) made before Start keeps its effect.
void FlashingLights::Start() { ShowLamps(on_); }

void FlashingLights::Update() {
    if (!on_) return;
    elapsed_ += time().deltaTime;
    // A non-positive or broken interval keeps the lamps lit instead of flickering every frame.
    if (!(interval > 0.f) || elapsed_ < interval) return;
    // The overshoot is dropped, so a frame swaps the lamps once at most: 1.2 s at an interval of
    // 0.5 still gives one swap.
    elapsed_ = 0;
    ShowLamps(!lit_);
}

void FlashingLights::ShowLamps(bool shown) {
    lit_ = shown;
    for (GameObject* lamp : lamps)
        if (lamp) lamp->SetActive(shown);
}

void FlashingLights::Describe(Describer& d) {
    d.Field("lamps", lamps);
    d.Field("interval", interval);
    d.Property("isOn", [this] { return Value(on_); });
    d.Property("lit", [this] { return Value(lit_); });
    d.Op("SetOn", [this](bool on) { SetOn(on); });
}

}  // namespace bd
