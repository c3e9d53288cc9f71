/*
 * Watches a checkpoint course and turns its finish into a single payment and a short message. The
 * delivered flag is set on the first finished frame and never cleared here, so it guards the
 * payment and also silences the hint. The hint is worked out afresh each frame after the payment
 * step, so it goes out in the very frame of delivery.
 */
#include "play/city/TrailerDelivery.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/checkpoints/CheckpointManager.h"
#include "progress/MoneyCounter.h"

namespace bd {

void TrailerDelivery::Start() {
    if (!MoneyCounter) MoneyCounter = scene().FindObjectOfType<bd::MoneyCounter>(true);
}

void TrailerDelivery::Update() {
    // Hint() reads `course` unchecked and relies on this return.
    if (!course) return;
    if (!delivered_ && course->finished()) {
        delivered_ = true;
        if (MoneyCounter && reward > 0) MoneyCounter->AddMoney(reward);
        if (DeliveredWindow) DeliveredWindow->SetActive(true);
        shown_ = 0.f;
    }
    // Time counts just while the window is open; one closed elsewhere is left closed.
    if (delivered_ && DeliveredWindow && DeliveredWindow->activeSelf()) {
        shown_ += static_cast<float>(time().deltaTime);
        if (shown_ >= kMessageSeconds) DeliveredWindow->SetActive(false);
    }
    Hint();
}

void TrailerDelivery::Hint() {
    if (!HintText) return;
    const PlayerVehicle* car = ActivePlayerVehicle(scene());
    // Without a player's car or a trailer the distance is unknown and the hooking hint stays
    // hidden.
    bool near = false;
    if (car && trailer)
        near = glm::length(car->position() - trailer->WorldPosition()) < hintDistance;
    // Checkpoint 0 stands for hooking up. Distance matters in that stage alone; the towing hint
    // shows wherever the car is.
    const bool hooking = course->currentCheckpoint == 0;
    const bool show = !delivered_ && (hooking ? near : !course->finished());
    HintText->gameObject().SetActive(show);
    if (show)
        HintText->text = hooking ? "Trailer job: back up to the trailer's hitch"
                                 : "Tow the trailer through the yellow gates";
}

void TrailerDelivery::Describe(Describer& d) {
    d.Field("course", course);
    d.Field("reward", reward);
    d.Field("MoneyCounter", MoneyCounter);
    d.Field("DeliveredWindow", DeliveredWindow);
    d.Field("HintText", HintText);
    d.Field("trailer", trailer);
    d.Field("hintDistance", hintDistance);
    d.Property("delivered", [this] { return Value(delivered_); });
}

}  // namespace bd
