/*
 * Runs the race by polling: Update watches the progress record that the course advances and
 * derives start, win and loss from it. The timer's object doubles as the racing flag, and showing
 * it lets its countdown run. EndRace is the common reset, used at the start, on a win, on quitting
 * and before a new race. It puts the record back to gate 0, lap 0, which Update reads as not yet
 * started.
 */
#include "play/checkpoints/LapRace.h"

#include <algorithm>
#include <cmath>

#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/HitchJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"
#include "play/checkpoints/CarCheckpointController.h"
#include "play/checkpoints/CheckpointList.h"
#include "progress/MoneyCounter.h"

namespace bd {
namespace {

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// "1:05.3": minutes and seconds with a tenth, never below zero.
std::string Clock(float seconds) {
    // A billion seconds keeps the minutes inside a long, whatever the field holds.
    const double left =
        std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, 1e9) : 0.0;
    // Cutting down to whole tenths before splitting keeps the seconds from rounding up to 60.0:
    // 59.97 gives 0:59.9, and 65.38 gives 653 tenths, so 1:05.3.
    const double tenths = std::floor(left * 10.0);
    const long minutes = static_cast<long>(tenths / 600.0);
    const double rest = tenths / 10.0 - static_cast<double>(minutes) * 60.0;
    return std::to_string(minutes) + ":" + (rest < 10.0 ? "0" : "") + FormatFixed(rest, 1);
}

// A car with a trailer on its hitch is not put anywhere: the trailer would be torn along.
bool Towing(Scene& scene, const PlayerVehicle& car) {
    const auto* body = car.gameObject().GetComponent<Rigidbody>();
    // Without the test of body, a car with no Rigidbody would match a joint connected to nothing.
    for (const HitchJoint* joint : scene.FindObjectsOfType<HitchJoint>())
        if (body && joint->connectedBody == body) return true;
    return false;
}

}  // namespace

bool LapRace::racing() const { return timer && timer->gameObject().activeSelf(); }

int LapRace::Laps() const {
    // A negative MaxLaps or one of 1000 and more is announced as a single lap.
    return course && course->MaxLaps >= 0 && course->MaxLaps < 1000 ? course->MaxLaps + 1 : 1;
}

void LapRace::Start() {
    // The member of the same name hides the class here, so the type needs its bd:: prefix.
    if (!MoneyCounter) MoneyCounter = scene().FindObjectOfType<bd::MoneyCounter>(true);
    if (!DrivingControls) DrivingControls = scene().Find("DrivingControls");
    EndRace();
}

void LapRace::Update() {
    if (!course || !timer) return;
    if (!racing()) {
        // Passing the start gate moves the record on: the race is on.
        if (timer->CurrentCheckpoint == 0 && timer->CurrentLap == 0) return;
        Show(&timer->gameObject(), true);
        Show(RaceRow, true);
    }
    // Tested before the loss, so a win that stands in the same frame as a run-out clock counts as
    // a win.
    if (course->Won()) {
        if (MoneyCounter && prize > 0) MoneyCounter->AddMoney(prize);
        // Resetting the record makes Won false again, so the prize is paid once; the panel is
        // shown afterwards.
        EndRace();
        Show(WinPanel, true);
        return;
    }
    // lost_ lets the panel open once per loss, although IsLose stays set over many frames.
    if (timer->IsLose && !lost_) {
        lost_ = true;
        Show(LosePanel, true);
        ShowControls(false);
    }
    ShowProgress();
}

void LapRace::ShowProgress() {
    const int laps = Laps();
    const int gates = static_cast<int>(course->Checkpoints.size());
    // After the last full round CurrentLap equals laps, so it is capped: with 3 laps, a CurrentLap
    // of 3 still reads "Lap 3/3" while the text below asks for gate 1.
    const int lap = std::clamp(timer->CurrentLap, 0, std::max(laps, 1) - 1) + 1;
    const int gate = timer->CurrentCheckpoint;
    if (LapText) LapText->text = "Lap " + std::to_string(lap) + "/" + std::to_string(laps);
    if (GateText)
        GateText->text = timer->CurrentLap >= laps
                             ? "Finish: gate 1"
                             : "Gate " + std::to_string(static_cast<long long>(gate) + 1) + "/" +
                                   std::to_string(gates);
    if (TimeText) TimeText->text = Clock(timer->AllotedTime);
    for (std::size_t i = 0; i < gateMarkers.size(); ++i)
        Show(gateMarkers[i], static_cast<int>(i) == gate);
}

void LapRace::StartRace() {
    EndRace();
    Show(WinPanel, false);
    PlayerVehicle* car = ActivePlayerVehicle(scene());
    // This only places the car; the clock waits until the start gate is passed.
    if (car && !Towing(scene(), *car)) car->Place(startPosition, startRotation);
}

void LapRace::QuitRace() { EndRace(); }

void LapRace::AddTime() {
    if (!timer) return;
    timer->AddTime();
    // Lets the panel open again should the added time run out too. No money is taken here.
    lost_ = false;
    Show(LosePanel, false);
    ShowControls(true);
}

void LapRace::CloseWin() { Show(WinPanel, false); }

// Back to waiting at the start gate: the timer stopped and full again, the car free to drive.
void LapRace::EndRace() {
    if (timer) {
        Show(&timer->gameObject(), false);
        timer->CurrentCheckpoint = 0;
        timer->CurrentLap = 0;
        timer->IsLose = false;
        timer->AllotedTime = seconds;
        // A lost race leaves the car without control, so it is given back here, to the active car
        // if the timer has none.
        if (PlayerVehicle* car =
                timer->CarController ? timer->CarController : ActivePlayerVehicle(scene()))
            car->SetCanDrive(true);
    }
    lost_ = false;
    Show(RaceRow, false);
    Show(LosePanel, false);
    ShowControls(true);
    for (std::size_t i = 0; i < gateMarkers.size(); ++i) Show(gateMarkers[i], i == 0);
}

// Only controls this race hid are shown again; their scheme may hide them otherwise.
void LapRace::ShowControls(bool shown) {
    if (!DrivingControls || (shown && !hidControls_)) return;
    hidControls_ = !shown;
    DrivingControls->SetActive(shown);
}

void LapRace::Describe(Describer& d) {
    d.Field("course", course);
    d.Field("timer", timer);
    d.Field("seconds", seconds);
    d.Field("prize", prize);
    d.Field("MoneyCounter", MoneyCounter);
    d.Field("RaceRow", RaceRow);
    d.Field("LapText", LapText);
    d.Field("GateText", GateText);
    d.Field("TimeText", TimeText);
    d.Field("WinPanel", WinPanel);
    d.Field("LosePanel", LosePanel);
    d.Field("gateMarkers", gateMarkers);
    d.Field("DrivingControls", DrivingControls);
    d.Property("racing", [this] { return Value(racing()); });
    d.Op("StartRace", [this] { StartRace(); });
    d.Op("QuitRace", [this] { QuitRace(); });
    d.Op("AddTime", [this] { AddTime(); });
    d.Op("CloseWin", [this] { CloseWin(); });
}

}  // namespace bd
