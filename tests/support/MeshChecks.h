/*
 * Gives mesh tests one check that a surface has no holes and no flipped triangles. It counts
 * directed edges between welded positions, then looks up the reverse of each; the first edge that
 * does not pair up one to one is reported with its counts. The index list must hold whole
 * triangles, and a mesh without any passes.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "platform/render/MeshData.h"

namespace bd::test {

// Every edge, with vertices welded by position, is used by exactly two triangles, once in each
// direction: the surface is closed and consistently wound.
inline ::testing::AssertionResult Closed(const MeshData& m) {
    // Positions are rounded to steps of 1e-4, so 0.50001 and 0.5 both become 5000. Vertices that
    // are separate in the index list but share a place thus count as one.
    auto key = [&](std::uint32_t i) {
        const glm::vec3& p = m.positions[i];
        return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4),
                               std::lround(p.z * 1e4));
    };
    using K = decltype(key(0));
    std::map<std::pair<K, K>, int> edges;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            K a = key(m.indices[t + e]), b = key(m.indices[t + (e + 1) % 3]);
            // Neighbours wound the same way cross their shared edge in opposite directions, one
            // adding to (a, b) and the other to (b, a). A flipped neighbour would make (a, b)
            // count 2.
            ++edges[{a, b}];
        }
    }
    for (const auto& [e, n] : edges) {
        auto back = edges.find({e.second, e.first});
        int nb = back == edges.end() ? 0 : back->second;
        if (n != 1 || nb != 1) {
            return ::testing::AssertionFailure()
                   << "edge (" << std::get<0>(e.first) << "," << std::get<1>(e.first) << ","
                   << std::get<2>(e.first) << ")-(" << std::get<0>(e.second) << ","
                   << std::get<1>(e.second) << "," << std::get<2>(e.second) << ") x1e-4 used " << n
                   << " times forward and " << nb << " times backward";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace bd::test
