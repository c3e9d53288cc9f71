#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "content/LayoutBox.h"
#include "content/LevelLayouts.h"
#include "content/StuntLayouts.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

struct Area {
    const char* scene;
    std::span<const PiecePlacement> pieces;
    Pose start;
};

// Grid cells a car could stand in, walking out from the start: the walk ends at every piece
// tagged "Wall" (walls, barriers, buildings) a metre high or more. Whether it reaches the
// edge of the ground.
::testing::AssertionResult ClosedIn(const Area& area) {
    test::SceneFixture fx;
    Scene& s = fx.Load(
        [&](Scene& scene) { PlacePieces(scene, scene.CreateObject("Area"), "A_", area.pieces); });
    struct Rect {
        glm::vec2 centre, half, axis;  // axis: the piece's own x in the ground plane
    };
    std::vector<Rect> walls;
    Rect ground{};
    bool hasGround = false;
    for (auto* box : s.FindObjectsOfType<LayoutBox>()) {
        const GameObject& o = box->gameObject();
        const glm::vec3 p = o.WorldPosition();
        const glm::vec3 x = o.WorldRotation() * glm::vec3(1, 0, 0);
        Rect r{{p.x, p.z}, {box->size.x / 2, box->size.z / 2}, glm::normalize(glm::vec2(x.x, x.z))};
        if (box->kind == PieceKind::Ground) {
            ground = r;
            hasGround = true;
        } else if (o.tag == "Wall" && box->size.y >= 1.f) {  // a car does not get over it
            walls.push_back(r);
        }
    }
    if (!hasGround) return ::testing::AssertionFailure() << "no ground";
    constexpr float kCell = 1.f;
    const int nx = static_cast<int>(std::ceil(2 * ground.half.x / kCell));
    const int nz = static_cast<int>(std::ceil(2 * ground.half.y / kCell));
    const glm::vec2 origin = ground.centre - ground.half;
    auto centreOf = [&](int i, int j) {
        return origin + glm::vec2((i + 0.5f) * kCell, (j + 0.5f) * kCell);
    };
    // A cell is walled when its centre lies within half a cell of a wall, so thin walls leave
    // no gaps between cells.
    std::vector<char> blocked(static_cast<std::size_t>(nx * nz), 0);
    for (const Rect& w : walls) {
        const glm::vec2 side{-w.axis.y, w.axis.x};
        const float reach = std::hypot(w.half.x, w.half.y) + kCell;
        const int i0 = std::max(0, static_cast<int>((w.centre.x - reach - origin.x) / kCell));
        const int i1 = std::min(nx - 1, static_cast<int>((w.centre.x + reach - origin.x) / kCell));
        const int j0 = std::max(0, static_cast<int>((w.centre.y - reach - origin.y) / kCell));
        const int j1 = std::min(nz - 1, static_cast<int>((w.centre.y + reach - origin.y) / kCell));
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) {
                const glm::vec2 d = centreOf(i, j) - w.centre;
                if (std::abs(glm::dot(d, w.axis)) <= w.half.x + kCell / 2 &&
                    std::abs(glm::dot(d, side)) <= w.half.y + kCell / 2)
                    blocked[static_cast<std::size_t>(j * nx + i)] = 1;
            }
    }
    const int si = static_cast<int>((area.start.x - origin.x) / kCell);
    const int sj = static_cast<int>((area.start.z - origin.y) / kCell);
    if (si < 0 || sj < 0 || si >= nx || sj >= nz)
        return ::testing::AssertionFailure() << "the start is off the ground";
    std::vector<char> seen(blocked.size(), 0);
    std::deque<std::pair<int, int>> open{{si, sj}};
    seen[static_cast<std::size_t>(sj * nx + si)] = 1;
    while (!open.empty()) {
        auto [i, j] = open.front();
        open.pop_front();
        if (i == 0 || j == 0 || i == nx - 1 || j == nz - 1)
            return ::testing::AssertionFailure() << "a car reaches the edge of the ground at "
                                                 << centreOf(i, j).x << ", " << centreOf(i, j).y;
        for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const auto k = static_cast<std::size_t>((j + dj) * nx + i + di);
            if (blocked[k] || seen[k]) continue;
            seen[k] = 1;
            open.push_back({i + di, j + dj});
        }
    }
    return ::testing::AssertionSuccess();
}

// No driving scene lets a car leave its ground: walls stand all round every one.
TEST(LevelBounds, EveryDrivingSceneIsWalledInAllRound) {
    const Area areas[] = {
        {"Day_Car", CityStreets(), CityStart()},
        {"Day_Scene", FreeDriveArea(), FreeDriveStart()},
        {"Day_Car_Parking", ParkingYard(), ParkingLayouts()[0].start},
        {"Day_Car_Stunts", StuntGround(), StuntLayouts()[0].start},
    };
    for (const Area& a : areas) EXPECT_TRUE(ClosedIn(a)) << a.scene;

    // The check itself: a yard with one wall too short finds the gap.
    constexpr PiecePlacement kGap[] = {{PieceKind::Ground, 0, 0, 0, 60, 60},
                                       {PieceKind::Wall, 0, -25, 0, 50},
                                       {PieceKind::Wall, 0, 25, 0, 50},
                                       {PieceKind::Wall, -25, 0, 90, 50},
                                       {PieceKind::Wall, 25, 5, 90, 40}};
    EXPECT_FALSE(ClosedIn({"gap", kGap, {0, 0, 0}}));
}

}  // namespace
}  // namespace bd
