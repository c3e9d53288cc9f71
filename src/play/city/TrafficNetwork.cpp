/*
 * Turns nodes and links into one-way lanes, lists the lanes reachable from the end of each, and
 * shapes the curves between them. The constructor does all the building, and the lanes and exits
 * refer to each other by index, so their order must not change afterwards. A curve and its speed
 * both start from the same corner point, which keeps the speed in step with the shape driven.
 */
#include "play/city/TrafficNetwork.h"

#include <algorithm>
#include <cmath>

namespace bd {
namespace {

constexpr int kTurnSamples = 8;
constexpr float kCornerGrip = 3.f;  // m/s^2 of sideways acceleration a car takes a curve with

// A quarter turn clockwise: heading (0, 1) gives (1, 0).
glm::vec2 RightOf(glm::vec2 dir) { return {dir.y, -dir.x}; }

// For unit directions this is the sine of the angle between them, near zero when they are
// parallel.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

TrafficNetwork::TrafficNetwork(std::span<const glm::vec2> nodes,
                               std::span<const std::pair<int, int>> links, float laneOffset,
                               float clearance)
    : nodes_(nodes.begin(), nodes.end()) {
    const int count = static_cast<int>(nodes_.size());
    for (auto [a, b] : links) {
        if (a < 0 || b < 0 || a >= count || b >= count || a == b) continue;
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            const glm::vec2 p = Node(from), q = Node(to);
            const float span = glm::length(q - p);
            // A road this short would leave a lane of no or negative length once both ends are cut
            // back. It also keeps the division by `span` below from meeting zero when clearance is
            // not negative.
            if (span <= 2.f * clearance) continue;
            Lane lane;
            lane.from = from;
            lane.to = to;
            lane.dir = (q - p) / span;
            const glm::vec2 side = RightOf(lane.dir) * laneOffset;
            lane.start = p + lane.dir * clearance + side;
            lane.end = q - lane.dir * clearance + side;
            lane.length = span - 2.f * clearance;
            // The cut-back length decides: with a clearance of 10 m, nodes must lie 220 m apart to
            // make a highway.
            lane.speed = lane.length >= kHighwayLength ? kHighwaySpeed : kCitySpeed;
            lanes_.push_back(lane);
        }
    }
    exits_.resize(lanes_.size());
    for (std::size_t i = 0; i < lanes_.size(); ++i) {
        std::vector<int> back;
        for (std::size_t j = 0; j < lanes_.size(); ++j) {
            if (lanes_[j].from != lanes_[i].to) continue;
            if (lanes_[j].to == lanes_[i].from)
                back.push_back(static_cast<int>(j));
            else
                exits_[i].push_back(static_cast<int>(j));
        }
        // At a dead end the way back is the sole exit. A lane built from a link always has one,
        // since both directions are added together.
        if (exits_[i].empty()) exits_[i] = back;
    }
}

// Where the two lanes' lines meet; a straight way (or a way back) takes the middle.
glm::vec2 TrafficNetwork::Corner(int from, int to) const {
    const Lane& a = lanes_[static_cast<std::size_t>(from)];
    const Lane& b = lanes_[static_cast<std::size_t>(to)];
    const float denom = Cross(a.dir, b.dir);
    if (std::fabs(denom) < 1e-3f) {
        const glm::vec2 middle = (a.end + b.start) * 0.5f;
        if (glm::dot(a.dir, b.dir) > 0.f) return middle;
        // On a way back the control point moves ahead by the gap between the two lanes. With lanes
        // 4 m apart it lies 4 m ahead, and the curve itself swings out 2 m.
        return middle + a.dir * glm::length(b.start - a.end);
    }
    // Solves a.end + a.dir * t for the point on the other lane's line; t is metres, as the
    // direction has unit length.
    const float t = Cross(b.start - a.end, b.dir) / denom;
    return a.end + a.dir * t;
}

void TrafficNetwork::AppendTurn(int from, int to, std::vector<glm::vec2>& out) const {
    const glm::vec2 p0 = lanes_[static_cast<std::size_t>(from)].end;
    const glm::vec2 p2 = lanes_[static_cast<std::size_t>(to)].start;
    const glm::vec2 p1 = Corner(from, to);
    // Samples a quadratic Bezier curve. Starting at 1 leaves out the lane's end, which would
    // otherwise be a doubled point; i = 8 lands exactly on the next lane's start.
    for (int i = 1; i <= kTurnSamples; ++i) {
        const float t = static_cast<float>(i) / kTurnSamples;
        const float u = 1.f - t;
        out.push_back(u * u * p0 + 2.f * u * t * p1 + t * t * p2);
    }
}

float TrafficNetwork::TurnSpeed(int from, int to) const {
    const Lane& a = lanes_[static_cast<std::size_t>(from)];
    const Lane& b = lanes_[static_cast<std::size_t>(to)];
    const float cruise = std::min(a.speed, b.speed);
    if (glm::dot(a.dir, b.dir) > 0.99f) return cruise;
    // A quarter turn's radius is about the distance from the lane's end to the corner.
    const float radius = std::max(2.f, glm::length(Corner(from, to) - a.end));
    // From v * v / r = a: a radius of 12 m gives sqrt(3 * 12) = 6 m/s. The 2 m floor above keeps
    // the tightest turn near 2.4 m/s instead of letting it fall to a standstill.
    return std::min(cruise, std::sqrt(kCornerGrip * radius));
}

}  // namespace bd
