#include "play/city/TrafficCar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody.h"
#include "play/city/TrafficDirector.h"
#include "play/city/TrafficNetwork.h"

namespace bd {
namespace {

constexpr std::size_t kLegsAhead = 5;  // lanes and turns kept planned
constexpr float kLookAhead = 2.5f;     // m to the point it steers for, plus per m/s:
constexpr float kLookPerSpeed = 0.35f;
constexpr float kSteerGain = 3.f;  // yaw rate per radian of heading error
constexpr float kMinTurnRadius = 4.5f;
constexpr float kMaxYawRate = 1.8f;  // rad/s
constexpr float kAccel = 2.5f;       // m/s^2 its engine gives
constexpr float kBrake = 6.f;        // m/s^2 it brakes with
constexpr float kPlanBrake = 3.5f;   // m/s^2 it plans its slowing down with
constexpr float kGrip = 7.f;         // m/s^2 its tyres can change its velocity by
constexpr float kGap = 7.5f;         // m between its centre and the car ahead's when stopped
constexpr float kStopLine = 0.5f;    // m short of a crossing it waits at
constexpr float kRequestDistance = 30.f;
constexpr float kRideHeight = 0.05f;  // of its origin: the road's top
constexpr float kHoverGain = 10.f;
constexpr float kGravity = 9.81f;
constexpr float kStuckSeconds = 10.f;
constexpr float kUnseenDistance = 40.f;  // m from the player's car a stuck car is put back at
constexpr float kSlowest = 0.5f, kFastest = 1.5f;  // the speed factors a car drives with

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

glm::quat YawOf(glm::vec2 dir) {
    return glm::angleAxis(std::atan2(dir.x, dir.y), glm::vec3(0.f, 1.f, 0.f));
}

float PolylineLength(const std::vector<glm::vec2>& points) {
    float length = 0.f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::length(points[i] - points[i - 1]);
    return length;
}

// Stopping within `distance` from `finalSpeed`: the fastest speed now.
float ReachableSpeed(float finalSpeed, float distance) {
    return std::sqrt(finalSpeed * finalSpeed + 2.f * kPlanBrake * std::max(0.f, distance));
}

}  // namespace

std::uint32_t TrafficCar::NextRandom() {
    // xorshift32: each car's own sequence of choices, the same on every run.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return random_;
}

void TrafficCar::PlaceAtStart(const TrafficNetwork& network, float shift) {
    if (network.Empty()) return;
    random_ = seed ? seed : 1;
    const int first =
        static_cast<int>(static_cast<std::size_t>(std::max(0, startLane)) % network.lanes().size());
    const TrafficNetwork::Lane& l = network.lanes()[static_cast<std::size_t>(first)];
    const float share = std::isfinite(startAlong) ? std::clamp(startAlong, 0.f, 1.f) : 0.f;
    StartRoute(network, first);
    along_ = std::clamp(share * l.length + shift, 0.f, l.length);
    position_ = l.start + l.dir * along_;
    heading_ = l.dir;
    commanded_ = 0.f;
    stuck_ = 0.f;
    const glm::vec3 at(position_.x, kRideHeight, position_.y);
    if (rigidbody_ || (rigidbody_ = gameObject().GetComponent<Rigidbody>())) {
        if (rigidbody_->handle().Valid()) {
            rigidbody_->Teleport(at, YawOf(heading_));
            return;
        }
    }
    gameObject().SetWorldPosition(at);
    gameObject().SetWorldRotation(YawOf(heading_));
}

float TrafficCar::SpeedFactor() const {
    return std::isfinite(speedFactor) ? std::clamp(speedFactor, kSlowest, kFastest) : 1.f;
}

void TrafficCar::StartRoute(const TrafficNetwork& network, int firstLane) {
    legs_.clear();
    const TrafficNetwork::Lane& l = network.lanes()[static_cast<std::size_t>(firstLane)];
    Leg leg;
    leg.points = {l.start, l.end};
    leg.lane = firstLane;
    leg.speed = l.speed * SpeedFactor();
    leg.length = l.length;
    legs_.push_back(std::move(leg));
    segment_ = 0;
    along_ = 0.f;
    lane = firstLane;
    ExtendRoute(network);
}

// Plans lanes and the turns between them until kLegsAhead legs lie ahead; the route always
// ends with a lane.
void TrafficCar::ExtendRoute(const TrafficNetwork& network) {
    while (legs_.size() < kLegsAhead) {
        const Leg& last = legs_.back();
        const std::vector<int>& exits = network.Exits(last.lane);
        if (exits.empty()) return;
        const int next = exits[NextRandom() % exits.size()];
        const TrafficNetwork::Lane& from = network.lanes()[static_cast<std::size_t>(last.lane)];
        const TrafficNetwork::Lane& to = network.lanes()[static_cast<std::size_t>(next)];
        Leg turn;
        turn.points.push_back(from.end);
        network.AppendTurn(last.lane, next, turn.points);
        turn.lane = last.lane;
        turn.crossing = from.to;
        turn.speed = network.TurnSpeed(last.lane, next) * SpeedFactor();
        turn.length = PolylineLength(turn.points);
        Leg road;
        road.points = {to.start, to.end};
        road.lane = next;
        road.speed = to.speed * SpeedFactor();
        road.length = to.length;
        legs_.push_back(std::move(turn));
        legs_.push_back(std::move(road));
    }
}

// Moves the car's place on its route up to where it is now, leaving finished legs (and the
// crossing of a finished turn) behind.
void TrafficCar::Advance(TrafficDirector& director) {
    // Every pass leaves a leg or a segment behind; a jump past a whole route stops at its end.
    for (int passes = 0; passes < 64 && !legs_.empty(); ++passes) {
        const Leg& leg = legs_.front();
        const glm::vec2 a = leg.points[segment_], b = leg.points[segment_ + 1];
        const glm::vec2 ab = b - a;
        const float len = glm::length(ab);
        const float t = len > 1e-4f ? glm::dot(position_ - a, ab) / (len * len) : 1.f;
        if (!(t >= 1.f) || legs_.size() == 1) {
            along_ = std::clamp(t, 0.f, 1.f) * len;
            return;
        }
        if (segment_ + 2 < leg.points.size()) {
            ++segment_;
            continue;
        }
        if (leg.crossing >= 0) director.LeaveCrossing(leg.crossing, *this);
        legs_.pop_front();
        segment_ = 0;
        // A car that rolled into a crossing without its turn holds it now all the same.
        if (!legs_.empty() && legs_.front().crossing >= 0)
            director.RequestCrossing(legs_.front().crossing, legs_.front().lane, *this, true);
        if (!legs_.empty()) lane = legs_.front().lane;
        ExtendRoute(director.network);
    }
}

glm::vec2 TrafficCar::PointAhead(float distance) const {
    float left = distance + along_;
    std::size_t seg = segment_;
    for (const Leg& leg : legs_) {
        for (; seg + 1 < leg.points.size(); ++seg) {
            const glm::vec2 a = leg.points[seg], b = leg.points[seg + 1];
            const float len = glm::length(b - a);
            if (left <= len && len > 1e-4f) return a + (b - a) * (left / len);
            left -= len;
        }
        seg = 0;
    }
    return legs_.empty() ? position_ : legs_.back().points.back();
}

// How far along its route ahead the nearest car (or the player's) stands in its way; the
// route's bends count, so a car round a corner is seen too.
float TrafficCar::ObstacleDistance(TrafficDirector& director, float horizon) const {
    float best = std::numeric_limits<float>::infinity();
    float travelled = -along_;
    std::size_t seg = segment_;
    for (const Leg& leg : legs_) {
        for (; seg + 1 < leg.points.size() && travelled < horizon; ++seg) {
            const glm::vec2 a = leg.points[seg], b = leg.points[seg + 1];
            const glm::vec2 ab = b - a;
            const float len = glm::length(ab);
            if (len < 1e-4f) continue;
            const glm::vec2 dir = ab / len;
            for (const TrafficDirector::Obstacle& o : director.obstacles()) {
                if (o.car == this) continue;
                const glm::vec2 rel = o.position - a;
                const float t = glm::dot(rel, dir);
                const float s = travelled + t;
                if (t < 0.f || t > len || s <= 0.5f || s >= best) continue;
                if (std::fabs(Cross(dir, rel)) < o.radius) best = s;
            }
            travelled += len;
        }
        seg = 0;
        if (travelled >= horizon) break;
    }
    return best;
}

float TrafficCar::LeftInFirstLeg() const {
    const Leg& leg = legs_.front();
    float done = along_;
    for (std::size_t i = 0; i < segment_; ++i)
        done += glm::length(leg.points[i + 1] - leg.points[i]);
    return std::max(0.f, leg.length - done);
}

float TrafficCar::PlanSpeed(TrafficDirector& director) {
    float v = legs_.front().speed;
    const float horizon = v * v / (2.f * kPlanBrake) + 25.f;
    waiting = false;
    bool asked = false;
    float ahead = LeftInFirstLeg();
    for (std::size_t i = 1; i < legs_.size() && ahead < horizon; ++i) {
        const Leg& leg = legs_[i];
        v = std::min(v, ReachableSpeed(leg.speed, ahead));
        if (leg.crossing >= 0 && !asked && ahead < kRequestDistance) {
            asked = true;
            if (!director.RequestCrossing(leg.crossing, leg.lane, *this)) {
                waiting = true;
                v = std::min(v, ReachableSpeed(0.f, ahead - kStopLine));
            }
        }
        // Segment lengths add up along the legs; the first leg counted only what is left.
        ahead += leg.length;
    }
    const float obstacle = ObstacleDistance(director, horizon);
    if (std::isfinite(obstacle)) v = std::min(v, ReachableSpeed(0.f, obstacle - kGap));
    return v;
}

void TrafficCar::Steer(PhysicsBody& body, float dt) {
    const glm::vec2 target = PointAhead(kLookAhead + kLookPerSpeed * std::max(0.f, speed));
    glm::vec2 want = target - position_;
    want = glm::length(want) > 0.1f ? glm::normalize(want) : heading_;
    const float error = std::atan2(Cross(want, heading_), glm::dot(heading_, want));
    const float yawLimit = std::clamp(std::fabs(speed) / kMinTurnRadius, 0.15f, kMaxYawRate);
    const float yawRate = std::clamp(kSteerGain * error, -yawLimit, yawLimit);

    const float step = targetSpeed > commanded_ ? kAccel * dt : kBrake * dt;
    commanded_ += std::clamp(targetSpeed - commanded_, -step, step);
    // Held back by something it ran into: its engine does not wind up meanwhile.
    commanded_ = std::min(commanded_, std::max(0.f, speed) + 3.f);

    const float turn = yawRate * dt;
    const glm::vec2 facing(heading_.x * std::cos(turn) + heading_.y * std::sin(turn),
                           -heading_.x * std::sin(turn) + heading_.y * std::cos(turn));
    const glm::vec3 v = body.Velocity();
    glm::vec2 flat(v.x, v.z);
    glm::vec2 change = facing * commanded_ - flat;
    const float most = kGrip * dt;
    if (glm::length(change) > most) change *= most / glm::length(change);
    flat += change;
    const float y = body.Position().y;
    const float climb = std::clamp((kRideHeight - y) * kHoverGain, -4.f, 4.f) + kGravity * dt;
    body.SetVelocity({flat.x, climb, flat.y});
    body.SetAngularVelocity({0.f, yawRate, 0.f});
}

void TrafficCar::Drive(TrafficDirector& director, float dt) {
    if (legs_.empty() || director.network.Empty()) return;
    if (!rigidbody_) rigidbody_ = gameObject().GetComponent<Rigidbody>();
    PhysicsBody* body = rigidbody_ ? rigidbody_->body() : nullptr;
    if (!body) return;
    const glm::vec3 p = body->Position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
        PlaceAtStart(director.network, 0.f);
        return;
    }
    const glm::vec3 f = body->Rotation() * glm::vec3(0.f, 0.f, 1.f);
    position_ = {p.x, p.z};
    if (glm::length(glm::vec2(f.x, f.z)) > 1e-3f) heading_ = glm::normalize(glm::vec2(f.x, f.z));
    const glm::vec3 v = body->Velocity();
    speed = glm::dot(glm::vec2(v.x, v.z), heading_);

    Advance(director);
    targetSpeed = PlanSpeed(director);
    Steer(*body, dt);
    body->WakeUp();

    stuck_ = (targetSpeed > 2.f && speed < 0.3f) ? stuck_ + dt : 0.f;
    if (stuck_ > kStuckSeconds && director.PlayerDistance(position_) > kUnseenDistance) {
        // Wedged somewhere out of sight: back onto its route where it stands.
        const Leg& leg = legs_.front();
        const glm::vec2 a = leg.points[segment_], b = leg.points[segment_ + 1];
        const glm::vec2 dir = glm::length(b - a) > 1e-4f ? glm::normalize(b - a) : heading_;
        const glm::vec2 at = PointAhead(0.f);
        rigidbody_->Teleport({at.x, kRideHeight, at.y}, YawOf(dir));
        rigidbody_->SetVelocity(glm::vec3(0.f));
        commanded_ = 0.f;
        stuck_ = 0.f;
    }
}

void TrafficCar::Update() {
    if (wheelRadius <= 0.f || !std::isfinite(wheelRadius)) return;
    wheelTurn_ = std::fmod(wheelTurn_ + speed * static_cast<float>(time().deltaTime) / wheelRadius,
                           6.2831853f);
    const glm::quat roll = glm::angleAxis(wheelTurn_, glm::vec3(1.f, 0.f, 0.f));
    for (GameObject* w : wheels)
        if (w) w->transform.rotation = roll;
}

void TrafficCar::Describe(Describer& d) {
    d.Field("startLane", startLane);
    d.Field("startAlong", startAlong);
    d.Field("speedFactor", speedFactor);
    d.Field("wheels", wheels);
    d.Field("wheelRadius", wheelRadius);
    d.Field("seed", seed);
    d.Property("targetKmh", [this] { return Value(static_cast<double>(targetSpeed * 3.6f)); });
    d.Property("speedKmh", [this] { return Value(static_cast<double>(speed * 3.6f)); });
    d.Property("lane", [this] { return Value(static_cast<std::int64_t>(lane)); });
    d.Property("waiting", [this] { return Value(waiting); });
}

}  // namespace bd
