/*
 * Turns drifting into points, a multiplier and a stored total. StartDrfit and StopDrift switch
 * `isDrifting`, the latter after a delay, and Update reads that flag each frame to score the
 * running drift or bank the finished one. `isDriftingTemp` is the finer signal: it decides whether
 * a frame earns points and which way health moves. Routines raise the multiplier, probe the road
 * and save the total at intervals. Hiding the manager ends them, so flags record which must be
 * started again.
 */
#include "play/drift/DriftManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "play/drift/DriftText.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

constexpr float kProbeInterval = 0.1f;  // seconds between road probes
constexpr float kProbeLength = 100.f;
constexpr float kSaveInterval = 3.f;  // seconds between periodic saves of the total
// The road probe looks past cars, its own included, at the ground.
constexpr std::uint32_t kGroundLayers = ~(1u << kVehicleLayer);

const glm::vec4 kHealthRed{1.f, 0.f, 0.f, 1.f};
const glm::vec4 kHealthYellow{1.f, 0.92156863f, 0.015686275f, 1.f};
const glm::vec4 kHealthGreen{0.f, 1.f, 0.f, 1.f};

void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

template <typename W>
void ShowWidget(W* w, bool on) {
    if (w) w->gameObject().SetActive(on);
}

// Relies on Normal being the first and DelayPower the last of the enum's values.
bool Known(DriftMode m) { return m >= DriftMode::Normal && m <= DriftMode::DelayPower; }

}  // namespace

// Sliding again cancels every stop still waiting, so short breaks within `driftTime` join into one
// drift with one multiplier.
void DriftManager::StartDrfit() {
    if (stopRunning_) StopRoutine("stopDriftNow");
    stopRunning_ = false;
    pendingStops_.clear();
    isDrifting = true;
}

void DriftManager::StopDrift() {
    // A delay that is infinite or not a number would never come due, so it counts as zero.
    const double due = time().time + (std::isfinite(driftTime) ? driftTime : 0.0);
    // Keeps the queue sorted and free of repeats at its end: with a `driftTime` of 0.5, two calls
    // at time 10 leave one stop due at 10.5, and a call at 10.1 adds 10.6.
    if (pendingStops_.empty() || due > pendingStops_.back()) {
        pendingStops_.push_back(due);
    } else if (due != pendingStops_.back()) {
        // Only a changed driftTime brings a stop due before the last one asked for.
        pendingStops_.insert(std::upper_bound(pendingStops_.begin(), pendingStops_.end(), due),
                             due);
    }
    // One routine serves the whole queue, so a second is not started while it runs.
    if (!stopRunning_ && IsActiveAndEnabled()) {
        stopRunning_ = true;
        StartRoutine("stopDriftNow", stopDriftNow());
    }
}

// Each due stop ends the drift unless the last wheel to report slid in its previous frame.
Routine DriftManager::stopDriftNow() {
    while (!pendingStops_.empty()) {
        // A wait lands on its due time give or take rounding, which must not cost a frame.
        const double wait = pendingStops_.front() - time().time;
        if (wait > 1e-9) {
            // The front is read again after the wait, as StopDrift may have added stops meanwhile.
            co_await WaitForSeconds(wait);
            continue;
        }
        pendingStops_.pop_front();
        if (!isDriftingTemp) isDrifting = false;
    }
    stopRunning_ = false;
}

void DriftManager::Raycast() {
    if (!raycastSpot) return;
    const glm::vec3 down = raycastSpot->WorldRotation() * glm::vec3(0.f, -1.f, 0.f);
    auto found =
        Physics::Raycast(scene(), raycastSpot->WorldPosition(), down, kProbeLength, kGroundLayers);
    // A miss leaves `hit` and `isOnRoad` as the last successful probe set them.
    if (!found) return;
    hit = *found;
    isOnRoad = hit.gameObject && hit.gameObject->tag == roadTag;
}

Routine DriftManager::RayscastUpdate() {
    for (;;) {
        // Waits before the first probe, so `isOnRoad` keeps its earlier value for the first 0.1 s.
        co_await WaitForSeconds(kProbeInterval);
        Raycast();
    }
}

Routine DriftManager::saveScore() {
    for (;;) {
        co_await WaitForSeconds(kSaveInterval);
        SaveTotal();
    }
}

Routine DriftManager::DriftFactor() {
    if (driftFactorText) driftFactorText->text = DriftFactorText(driftFactor);
    for (;;) {
        // The first raise comes after a full delay: starting at 1 with a delay of 5 s, the factor
        // is 2 after 5 s and 3 after 10 s.
        co_await WaitForSeconds(driftFactorDelay);
        driftFactor += 1;
        if (driftFactorText) driftFactorText->text = DriftFactorText(driftFactor);
    }
}

void DriftManager::SaveTotal() {
    store().WriteInt(keys::kTotalScores, StoredDriftTotal(totalDriftScore));
}

void DriftManager::StartRoadProbe() {
    probeRunning_ = true;
    StartRoutine("RayscastUpdate", RayscastUpdate());
}

// The stored total is read before the periodic save begins, so a save cannot overwrite it with a
// total not yet loaded. `running_` is set last and tells OnEnable and OnDestroy that this has
// happened.
void DriftManager::Start() {
    if (roadDetection) StartRoadProbe();
    totalDriftScore = static_cast<float>(store().ReadInt(keys::kTotalScores, 0));
    if (healthSlider) healthSlider->maxValue = maxHealth;
    StartRoutine("saveScore", saveScore());
    ApplyMode();
    running_ = true;
}

// A manager shown again after being hidden picks its periodic save up again (its routines
// ended when it was hidden).
void DriftManager::OnEnable() {
    if (running_) StartRoutine("saveScore", saveScore());
}

void DriftManager::ApplyMode() {
    // Remembers the mode as given, not the fallback below; otherwise an unknown mode would differ
    // from it in every Update and be applied again each frame.
    appliedMode_ = driftMode;
    modeApplied_ = true;
    const DriftMode m = Known(driftMode) ? driftMode : DriftMode::Normal;
    if (UsesHealth(m) && healthSlider) healthSlider->SetValue(0);
    ShowWidget(healthSlider, UsesHealth(m));
    Show(damageIcon, false);
    ShowWidget(delaySliderImage, m == DriftMode::Delay || m == DriftMode::DelayPower);
}

void DriftManager::Update() {
    // Scripts may change `driftMode` at any time; comparing here picks that up without a setter.
    if (!modeApplied_ || driftMode != appliedMode_) ApplyMode();
    // Starts the probe when detection is switched on later, and again after OnDisable has cleared
    // the flag.
    if (roadDetection && !probeRunning_) StartRoadProbe();
    const DriftMode m = Known(driftMode) ? driftMode : DriftMode::Normal;
    const bool health = UsesHealth(m);
    if (health) HealthColour();
    if (UsesDelay(m)) {
        if (isDrifting) {
            DelayGate(health);
        } else {
            // Refills the gauge so the next drift must wait again, then banks. A drift that ended
            // before its gauge ran out never reached Score, so it adds nothing.
            DelayReset();
            Bank();
        }
    } else if (isDrifting) {
        Score(health);
    } else {
        Bank();
    }
    // While a drift runs, Score moves the health; this covers the frames between drifts, so the
    // two never both act in one frame.
    if (health && !isDrifting) HealthDecrease();
    if (health && healthSlider && healthSliderImage)
        healthSliderImage->SetFill(healthSlider->Normalized());
}

void DriftManager::Score(bool healthChange) {
    // Each call adds a hundredth of the speed: at 80 a frame earns 0.8 points. Off the road, or
    // with the wheels not sliding, the drift goes on but earns nothing.
    if (isDriftingTemp && (!roadDetection || isOnRoad)) driftScore += speed / 100.f;
    // The closed panel marks a new drift. Any earlier multiplier routine is stopped first, so two
    // never raise the factor together.
    if (driftScoreMenu && !driftScoreMenu->activeSelf()) {
        driftScoreMenu->SetActive(true);
        StopRoutine("DriftFactor");
        StartRoutine("DriftFactor", DriftFactor());
    }
    if (healthChange && healthSlider) {
        if (isDriftingTemp && healthSlider->value() < maxHealth)
            HealthStep(1);
        else if (!isDriftingTemp && healthSlider->value() > 0)
            HealthStep(-1);
    }
    if (driftScoreText) driftScoreText->text = std::to_string(StoredDriftTotal(driftScore));
    // Arms Bank() to pay this drift out once.
    saved = false;
}

void DriftManager::Bank() {
    if (!saved) {
        saved = true;
        // The multiplier applies to the whole drift at its end: 500 points at factor 3 add 1500.
        // This must come before the factor is reset below.
        totalDriftScore += driftScore * driftFactor;
        driftScore = 0;
        const std::int32_t stored = StoredDriftTotal(totalDriftScore);
        if (totalDriftScoreText) totalDriftScoreText->text = DriftTotalText(stored);
        // Banked points go to the store at once, so leaving right after a drift loses none.
        store().WriteInt(keys::kTotalScores, stored);
    }
    // Closing the panel ends the multiplier too, so the next drift starts from 1.
    if (driftScoreMenu && driftScoreMenu->activeSelf()) {
        driftScoreMenu->SetActive(false);
        StopRoutine("DriftFactor");
        driftFactor = 1;
    }
}

void DriftManager::HealthColour() {
    if (!healthSlider) return;
    // The share of the maximum in percent: 150 of 200 is 75 and shows yellow. Full is the bad end
    // here, so above 90 it turns red with the damage icon.
    const float p = healthSlider->value() * 100.f / maxHealth;
    glm::vec4 colour;
    if (p > 90.f) {
        colour = kHealthRed;
        Show(damageIcon, true);
    } else if (p > 70.f) {
        colour = kHealthYellow;  // the icon keeps its state
    } else {
        colour = kHealthGreen;
        Show(damageIcon, false);
    }
    if (healthSliderImage) healthSliderImage->color = colour;
}

// Does not check the slider; callers test it for null and test the limits first.
void DriftManager::HealthStep(int delta) { healthSlider->SetValue(healthSlider->value() + delta); }

void DriftManager::HealthDecrease() {
    if (healthSlider && !isDriftingTemp && healthSlider->value() > 0) HealthStep(-1);
}

// Holds scoring back until the gauge has drained. Once open, the gate stays open for the rest of
// the drift, until DelayReset closes it.
void DriftManager::DelayGate(bool health) {
    ShowWidget(delaySliderImage, true);
    if (canDrift || !delaySliderImage) {
        // Without a gauge there is nothing to wait for.
        canDrift = true;
        Score(health);
        return;
    }
    const float dt = static_cast<float>(time().deltaTime);
    const float fill = delaySliderImage->fillAmount;
    // Drains faster at higher speed: with a frame of 0.02 s, a delay speed of 10 and a speed of
    // 50, the gauge loses 0.02, so a full one lasts about 50 frames.
    delaySliderImage->SetFill(fill + 2.f * (dt * -0.1f * driftDelaySpeed * speed / 100.f));
    if (delaySliderImage->fillAmount == 0.f) canDrift = true;
}

void DriftManager::DelayReset() {
    canDrift = false;
    if (delaySliderImage) delaySliderImage->SetFill(1.f);
    ShowWidget(delaySliderImage, false);
}

// The routines end with the hiding, so their flags are cleared to let them start again. Pending
// stops are dropped, as their due times would be stale by the next showing.
void DriftManager::OnDisable() {
    probeRunning_ = false;
    stopRunning_ = false;
    pendingStops_.clear();
}

// The scene ends: whatever was banked since the last periodic save is kept.
void DriftManager::OnDestroy() {
    // Before Start has run the total has not been loaded, and saving it would overwrite the stored
    // one.
    if (running_) SaveTotal();
}

void DriftManager::Describe(Describer& d) {
    d.Field("driftMode", driftMode);
    d.Field("driftScore", driftScore);
    d.Field("totalDriftScore", totalDriftScore);
    d.Field("driftScoreText", driftScoreText);
    d.Field("totalDriftScoreText", totalDriftScoreText);
    d.Field("driftScoreMenu", driftScoreMenu);
    d.Field("isDrifting", isDrifting);
    d.Field("saved", saved);
    d.Field("speed", speed);
    d.Field("healthSlider", healthSlider);
    d.Field("healthSliderImage", healthSliderImage);
    d.Field("maxHealth", maxHealth);
    d.Field("damageIcon", damageIcon);
    d.Field("delaySliderImage", delaySliderImage);
    d.Field("canDrift", canDrift);
    d.Field("driftDelaySpeed", driftDelaySpeed);
    d.Field("isDriftingTemp", isDriftingTemp);
    d.Field("driftTime", driftTime);
    d.Field("driftFactorDelay", driftFactorDelay);
    d.Field("driftFactorText", driftFactorText);
    d.Field("driftFactor", driftFactor);
    d.Field("roadDetection", roadDetection);
    d.Field("roadTag", roadTag);
    d.Field("isOnRoad", isOnRoad);
    d.Field("raycastSpot", raycastSpot);
    d.Op("StartDrfit", [this] { StartDrfit(); });
    d.Op("StopDrift", [this] { StopDrift(); });
    d.Op("Raycast", [this] { Raycast(); });
}

}  // namespace bd
