/*
 * Builds the family's cameras from their table rows and runs their passes. A player's entry picks
 * success or failure, writes the read-outs, opens one panel and starts its countdown; Update
 * closes the panel when the time is up. Payment and the pass count happen on entry, but the
 * point's stage is stored only when the success panel closes.
 */
#include "play/city/SpeedCameraPoint.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"
#include "progress/MoneyCounter.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

using Adder = SpeedCameraPoint* (*)(GameObject&);

// Builds one function per family row, so an index known only at run time can pick a class fixed at
// compile time. The unary plus turns each lambda into a plain function pointer.
template <std::size_t... I>
constexpr std::array<Adder, sizeof...(I)> MakeAdders(std::index_sequence<I...>) {
    return {+[](GameObject& o) -> SpeedCameraPoint* {
        return o.AddComponent<SpeedCameraPointOf<I>>();
    }...};
}
constexpr auto kAdders = MakeAdders(std::make_index_sequence<kSpeedCameraFamily.size()>());

// Counts down the display time shared by both displays; true once it has run out.
bool CountDown(float& timeRemaining, float dt) {
    // Tests before subtracting, so the frame that uses up the time still returns false and the
    // next call returns true.
    if (timeRemaining > 0.f) {
        timeRemaining -= dt;
        return false;
    }
    return true;
}

void Show(GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

// Keeps a pointer to the row, not a copy, so the row must outlive the camera; the family table
// does.
SpeedCameraPoint::SpeedCameraPoint(const SpeedCameraRow& row)
    : requiredSpeed(static_cast<float>(row.step)), row_(&row) {}

SpeedCameraPoint* AddSpeedCameraPoint(GameObject& object, std::size_t index) {
    // An index past the family gives nullptr and adds nothing.
    return index < kAdders.size() ? kAdders[index](object) : nullptr;
}

void SpeedCameraPoint::Start() {
    if (!MoneyCounter) MoneyCounter = scene().FindObjectOfType<bd::MoneyCounter>(true);
}

void SpeedCameraPoint::OnTriggerEnter(GameObject& other) {
    if (CanCollid || other.tag != "Player") return;
    const PlayerVehicle* car = ActivePlayerVehicle(scene());
    // Without an active car the speed reads as 0, which fails any non-negative requiredSpeed.
    const float speed = car ? car->speedKmh() : 0.f;
    const bool fastEnough = speed > requiredSpeed;
    const std::string reading = FormatFixed(speed, 1) +
                                (fastEnough ? " km/h, faster than " : " km/h, not faster than ") +
                                FormatFixed(requiredSpeed, 0);
    for (Text* t : SpeedTexts)
        if (t) t->text = reading;
    if (fastEnough) {
        Show(SpeedRadarSuccess, true);
        if (MoneyCounter) MoneyCounter->AddMoney(kPayout);
        const std::int32_t passes = store().ReadInt(keys::kSpeedPointNum);
        // Stops at the largest 32-bit value, because adding one more would overflow.
        if (passes < std::numeric_limits<std::int32_t>::max())
            store().WriteInt(keys::kSpeedPointNum, passes + 1);
        StartDisplay(timerIsRunning);
    } else {
        Show(SpeedRadarFailed, true);
        StartDisplay(timerFailedIsRunning);
    }
}

void SpeedCameraPoint::StartDisplay(bool& running) {
    timeRemaining = kDisplaySeconds;
    running = true;
}

void SpeedCameraPoint::Update() {
    const float dt = static_cast<float>(time().deltaTime);
    if (timerIsRunning && CountDown(timeRemaining, dt)) {
        Show(SpeedRadarSuccess, false);
        timerIsRunning = false;
        // SpeedCameraController switches cameras as soon as it reads this value, so it is written
        // after the display has finished. The row {1, 1, 80} stores 1, which brings up point 1's
        // 120 camera.
        store().WriteInt(keys::SpeedCameraPoint(row_->point), row_->stage);
    }
    if (timerFailedIsRunning && CountDown(timeRemaining, dt)) {
        Show(SpeedRadarFailed, false);
        timerFailedIsRunning = false;
    }
}

void SpeedCameraPoint::Describe(Describer& d) {
    d.Field("requiredSpeed", requiredSpeed);
    d.Field("SpeedRadarSuccess", SpeedRadarSuccess);
    d.Field("SpeedRadarFailed", SpeedRadarFailed);
    d.Field("timeRemaining", timeRemaining);
    d.Field("timerIsRunning", timerIsRunning);
    d.Field("timerFailedIsRunning", timerFailedIsRunning);
    d.Field("CanCollid", CanCollid);
    d.Field("MoneyCounter", MoneyCounter);
    d.Field("SpeedTexts", SpeedTexts);
}

}  // namespace bd
