/*
 * Runs a parking level from its first frame to its result. Each Update() takes the frame time off
 * the time limit, then checks the car against the bay and runs down the hold, which leads to
 * Judge(). Collisions arrive separately through CountHit(). The flags judged and failed end the
 * level: once either is set, Update() and CountHit() return at once, so totals and awards are
 * stored once. Progress goes through the store, under keys that the settings supply.
 */
#include "platform/carkit/ParkingJudge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SoundSource.h"
#include "platform/Time.h"
#include "platform/carkit/DrivingStop.h"
#include "platform/carkit/ParkingBay.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/PlayerVehicle.h"
#include "platform/vehicle/VehicleLayer.h"

namespace bd {
namespace {

// markerColor() compares with these values exactly, so the marker has to be painted with the
// constants themselves.
constexpr glm::vec4 kMarkerOut{0.95f, 0.95f, 0.95f, 1.f};
constexpr glm::vec4 kMarkerIn{0.15f, 0.85f, 0.25f, 1.f};
constexpr float kTimeEpsilon = 1e-4f;  // frame times summed in floats land a hair short

void SetText(Text* t, const std::string& s) {
    if (t) t->text = s;
}

void SetShown(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Minutes and whole seconds, each at least two digits: "01:07".
// Counters stop at the 32-bit limit instead of wrapping.
std::int32_t Saturated(std::int32_t v, std::int32_t add) {
    // The sum is made in 64 bits because a signed 32-bit overflow is undefined; 2147483647 + 1 is
    // clamped back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(v) + add;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

// Gives the suffix of the per-level keys, "0" when no level key is set.
std::string ParkingJudge::LevelText() const {
    return std::to_string(settings.levelKey.empty() ? 0 : store().ReadInt(settings.levelKey));
}

void ParkingJudge::AddToKey(const std::string& key, std::int32_t amount) {
    if (!key.empty()) store().WriteInt(key, Saturated(store().ReadInt(key), amount));
}

void ParkingJudge::Play(const std::string& clip) {
    if (audioSource && !clip.empty()) audioSource->PlayOneShot(clip);
}

void ParkingJudge::Start() {
    if (!audioSource) audioSource = gameObject().GetComponent<SoundSource>();
    if (bay) {
        // The bay's rectangle is measured once here, so moving the bay later does not move the
        // area that is tested.
        bayRect_ = BayRectOf(*bay);
        bayTrigger_ = bay->GetComponent<ParkingBay>();
        // The marker gets a material of its own: bays of a kind share theirs.
        if (auto* r = bay->GetComponent<MeshRenderer>(); r && r->material()) {
            marker_ = std::make_shared<Material>(*r->material());
            r->materials.front() = marker_;
        }
    }
    // A negative limit counts as zero and a non-finite number of seconds as none. Seconds of 60 or
    // more may stay as they are, since the countdown only borrows from the minutes below zero.
    minutes = std::max(0, settings.limitMinutes);
    seconds = std::isfinite(settings.limitSeconds) ? std::max(0.f, settings.limitSeconds) : 0.f;
    holdLeft = settings.holdSeconds;
    PaintMarker(false);
    ShowHold();
    SetText(hitCountText, std::to_string(hitCount));
    if (settings.hasTimeLimit) ShowTime();
}

void ParkingJudge::Update() {
    if (stopped()) return;
    const float dt = static_cast<float>(time().deltaTime);
    if (settings.hasTimeLimit) TickTimeLimit(dt);
    // Checked again because the time limit may just have ended the level; running out of time
    // therefore wins over a hold that would finish in the same frame.
    if (!stopped()) WatchBay(dt);
}

void ParkingJudge::TickTimeLimit(float dt) {
    seconds -= dt;
    // A loop, so that a long frame can borrow several minutes: 2:05 less 70 s goes from -65 to 1
    // min -5 s, then to 0 min 55 s.
    while (seconds < 0.f && minutes > 0) {
        --minutes;
        seconds += 60.f;
    }
    // Both parts must be used up: 1 min 0 s is still a minute left, and the next frame borrows it.
    if (minutes <= 0 && seconds <= kTimeEpsilon) {
        TimeUp();
        return;
    }
    ShowTime();
}

void ParkingJudge::WatchBay(float dt) {
    // With a bay trigger, the car is looked for only while it is in there.
    PlayerVehicle* car =
        !bayTrigger_ || bayTrigger_->carsInside > 0 ? ActivePlayerVehicle(scene()) : nullptr;
    const bool inside = car && CarFullyInside(*car, bayRect_);
    // Handles both entering and leaving. Leaving, or losing the active car, gives back the whole
    // hold time, so the car must stay inside for holdSeconds without a break.
    if (inside != inBay) {
        inBay = inside;
        holdLeft = settings.holdSeconds;
        PaintMarker(inside);
        ShowHold();
        return;  // the hold counts from the frame after the car came in
    }
    if (!inside) return;
    holdLeft -= dt;
    ShowHold();
    if (holdLeft <= kTimeEpsilon) Judge();
}

// Both kinds of hit share one count, and only the limit compared depends on the kind of the latest
// hit. With limits of 2 and 3, a third hit fails the level if it is on an obstacle, but not if it
// is on a parked car; a fourth fails on either.
void ParkingJudge::CountHit(ParkingHitItem::Kind kind) {
    if (stopped()) return;
    hitCount = Saturated(hitCount, 1);
    AddToKey(settings.totalCollisionsKey, 1);
    Play(settings.alarmClip);
    SetText(hitCountText, std::to_string(hitCount));
    const bool parked = kind == ParkingHitItem::Kind::ParkedCar;
    if (hitCount > (parked ? settings.parkedCarHitLimit : settings.obstacleHitLimit))
        FailByHit(parked);
}

void ParkingJudge::Judge() {
    judged = true;
    const std::string level = LevelText();
    // The row is the hit count held to 0..3, which keeps the index inside the four awards: one hit
    // gives row 1, two stars and awards[1], while five hits give row 3 and no stars.
    const std::size_t row = static_cast<std::size_t>(std::clamp(hitCount, 0, 3));
    resultStars = 3 - static_cast<std::int32_t>(row);
    const std::int32_t award = settings.awards[row];
    // A result without stars leaves the stored value for the level untouched.
    if (resultStars > 0 && !settings.starKey.empty())
        store().WriteInt(settings.starKey + level, resultStars);
    // The award goes either to the wallet or to coinsKey, not to both; xpKey receives it in either
    // case.
    if (!payAward || !payAward(award)) AddToKey(settings.coinsKey, award);
    AddToKey(settings.xpKey, award);
    SetText(awardText, settings.awardPrefix + std::to_string(award));
    for (std::size_t i = 0; i < stars.size(); ++i)
        SetShown(stars[i], static_cast<std::int32_t>(i) < resultStars);
    Play(resultStars > 0 ? settings.successClip : settings.failureClip);
    if (settings.hasTimeLimit) KeepBestTime(level);

    AddToKey(settings.totalPassedKey, 1);
    // Passing the newest open level opens the next one; a replay of an older one opens nothing.
    if (!settings.progressKey.empty() && !settings.levelKey.empty() &&
        store().ReadInt(settings.levelKey) == store().ReadInt(settings.progressKey)) {
        AddToKey(settings.progressKey, 1);
        AddToKey(settings.passedLevelsKey, 1);
    }
    SetShown(successPanel, true);
    SetShown(holdCountdownText ? &holdCountdownText->gameObject() : nullptr, false);
    EndDriving();
}

// More time left is better. Without both best-time keys nothing is stored and the current time is
// shown as the best too.
void ParkingJudge::KeepBestTime(const std::string& level) {
    float bestMinutes = static_cast<float>(minutes), bestSeconds = seconds;
    if (!settings.bestMinutesKey.empty() && !settings.bestSecondsKey.empty()) {
        const std::string mk = settings.bestMinutesKey + level,
                          sk = settings.bestSecondsKey + level;
        const float m = store().ReadFloat(mk), s = store().ReadFloat(sk);
        const float now = static_cast<float>(minutes);
        // Minutes decide first and seconds only break a tie: 1:07 left beats 1:05, and 1:05 beats
        // 0:50. An equal time keeps the stored one.
        if (now > m || (now == m && seconds > s)) {
            store().WriteFloat(mk, now);
            store().WriteFloat(sk, seconds);
        } else {
            bestMinutes = m;
            bestSeconds = s;
        }
    }
    SetText(bestTimeText, settings.bestTimePrefix + FormatMinutesSeconds(bestMinutes, bestSeconds));
    SetText(currentTimeText, settings.currentTimePrefix + FormatMinutesSeconds(minutes, seconds));
}

void ParkingJudge::FailByHit(bool parkedCar) {
    failed = true;
    SetText(failReasonText, settings.hitFailMessage);
    SetShown(failedPanel, true);
    AddToKey(settings.totalFailedKey, 1);
    if (parkedCar) EndDriving();
}

void ParkingJudge::TimeUp() {
    failed = true;
    // Clears what the last frame overshot, so the public fields do not keep a negative remainder.
    minutes = 0;
    seconds = 0.f;
    Play(settings.failureClip);
    SetText(failReasonText, settings.timeFailMessage);
    SetShown(failedPanel, true);
    AddToKey(settings.totalFailedKey, 1);
    // Written here because TickTimeLimit() returns before its own ShowTime() once the time is up.
    SetText(timeText, "00:00");
    SetShown(holdCountdownText ? &holdCountdownText->gameObject() : nullptr, false);
    EndDriving();
}

void ParkingJudge::EndDriving() { StopDriving(scene(), drivingControls, drivingControlsName); }

// The whole seconds left of the hold, one below the hold time at most: 3, 2, 1, 0 for four.
void ParkingJudge::ShowHold() {
    constexpr float kLongestHold = 1e6f;  // keeps the whole-second casts in range
    const float hold = std::isfinite(settings.holdSeconds)
                           ? std::clamp(settings.holdSeconds, 0.f, kLongestHold)
                           : 0.f;
    const float left = std::isfinite(holdLeft) ? std::clamp(holdLeft, 0.f, hold) : 0.f;
    // The cap makes a fresh hold of 4 s read 3 at once instead of 4; a hold of 2.5 s starts at 2,
    // and a hold of zero is kept from giving -1.
    const int most = std::max(0, static_cast<int>(std::ceil(hold)) - 1);
    SetText(holdCountdownText,
            std::to_string(std::min(static_cast<int>(std::floor(left + kTimeEpsilon)), most)));
}

void ParkingJudge::ShowTime() { SetText(timeText, FormatMinutesSeconds(minutes, seconds)); }

std::string ParkingJudge::markerColor() const {
    if (!marker_) return "none";
    return marker_->color == kMarkerIn ? "green" : "white";
}

void ParkingJudge::PaintMarker(bool inside) {
    if (marker_) marker_->color = inside ? kMarkerIn : kMarkerOut;
}

// The wallet callback payAward is not listed, so the describer does not learn of it.
void ParkingJudge::Describe(Describer& d) {
    DescribeSettings(d, settings);
    d.Field("bay", bay);
    d.Field("hitCountText", hitCountText);
    d.Field("holdCountdownText", holdCountdownText);
    d.Field("timeText", timeText);
    d.Field("successPanel", successPanel);
    d.Field("failedPanel", failedPanel);
    d.Field("stars", stars);
    d.Field("awardText", awardText);
    d.Field("bestTimeText", bestTimeText);
    d.Field("currentTimeText", currentTimeText);
    d.Field("failReasonText", failReasonText);
    d.Field("drivingControls", drivingControls);
    d.Field("drivingControlsName", drivingControlsName);
    d.Field("audioSource", audioSource);
    d.Field("hitCount", hitCount);
    d.Field("minutes", minutes);
    d.Field("seconds", seconds);
    d.Property("inBay", [this] { return Value(inBay); });
    d.Property("holdLeft", [this] { return Value(static_cast<double>(holdLeft)); });
    d.Property("judged", [this] { return Value(judged); });
    d.Property("failed", [this] { return Value(failed); });
    d.Property("resultStars", [this] { return Value(static_cast<std::int64_t>(resultStars)); });
    d.Property("markerColor", [this] { return Value(markerColor()); });
    d.Op("CountObstacleHit", [this] { CountHit(ParkingHitItem::Kind::Obstacle); });
    d.Op("CountParkedCarHit", [this] { CountHit(ParkingHitItem::Kind::ParkedCar); });
}

}  // namespace bd
