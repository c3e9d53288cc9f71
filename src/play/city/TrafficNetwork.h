#pragma once

#include <glm/glm.hpp>
#include <span>
#include <utility>
#include <vector>

namespace bd {

// The streets as traffic drives them: crossings (nodes) joined by straight two-way roads. Each
// road has a lane each way, `laneOffset` right of its centre line, ending `clearance` before
// the crossing; cars go from lane to lane through curves across the crossings.
class TrafficNetwork {
  public:
    struct Lane {
        int from = 0, to = 0;  // nodes
        glm::vec2 start{0.f}, end{0.f};
        glm::vec2 dir{0.f, 1.f};
        float length = 0.f;
        float speed = 0.f;  // m/s a car cruises at on it
    };

    TrafficNetwork() = default;
    // Links naming a node out of range, or joining a node to itself, are left out.
    TrafficNetwork(std::span<const glm::vec2> nodes, std::span<const std::pair<int, int>> links,
                   float laneOffset, float clearance);

    const std::vector<Lane>& lanes() const { return lanes_; }
    std::size_t NodeCount() const { return nodes_.size(); }
    glm::vec2 Node(int node) const { return nodes_[static_cast<std::size_t>(node)]; }
    bool Empty() const { return lanes_.empty(); }

    // The lanes a car on `lane` may take at its end: every lane leaving that crossing except the
    // way back, which is offered only where there is no other.
    const std::vector<int>& Exits(int lane) const { return exits_[static_cast<std::size_t>(lane)]; }
    // Points of the curve across the crossing from the end of `from` to the start of `to`,
    // the start of `to` included, its beginning not.
    void AppendTurn(int from, int to, std::vector<glm::vec2>& out) const;
    // The speed a car takes that curve at, m/s.
    float TurnSpeed(int from, int to) const;

    static constexpr float kCitySpeed = 45.f / 3.6f;
    static constexpr float kHighwaySpeed = 70.f / 3.6f;
    static constexpr float kHighwayLength = 200.f;  // lanes at least this long are highway

  private:
    glm::vec2 Corner(int from, int to) const;

    std::vector<glm::vec2> nodes_;
    std::vector<Lane> lanes_;
    std::vector<std::vector<int>> exits_;
};

}  // namespace bd
