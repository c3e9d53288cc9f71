#include "content/LayoutBoxColliders.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

namespace bd {
namespace {

constexpr float kMarkHeight = 2.f;  // trigger volumes reach this high above the ground
// Walls and buildings are solid this far below the ground: a car driven into one so fast that
// it gets deep in within one physics step is pushed back out, never down and under it.
constexpr float kFooting = 10.f;

// A wedge in the piece's frame (origin at its centre): floor at -h/2, rising from the -Z end
// to the full height at the +Z end, closed by a back wall and two sides.
void AddRamp(GameObject& piece, const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    auto* mesh = piece.AddComponent<MeshCollider>();
    mesh->vertices = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, h.z},
                      {h.x, -h.y, h.z},   {-h.x, h.y, h.z},  {h.x, h.y, h.z}};
    mesh->triangles = {0, 4, 1, 1, 4, 5,   // slope
                       2, 3, 4, 3, 5, 4,   // back wall
                       0, 2, 4, 1, 5, 3};  // sides
}

}  // namespace

void AddPieceCollider(GameObject& piece, PieceKind kind, const glm::vec3& size) {
    switch (kind) {
        case PieceKind::Ramp:
            AddRamp(piece, size);
            return;
        case PieceKind::Bay:
        case PieceKind::DriftZone: {
            auto* box = piece.AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = {size.x, kMarkHeight, size.z};
            // The piece's origin sits half its own height above the ground.
            box->center = {0.f, (kMarkHeight - size.y) * 0.5f, 0.f};
            return;
        }
        case PieceKind::Wall:
        case PieceKind::Building: {
            auto* box = piece.AddComponent<BoxCollider>();
            box->size = {size.x, size.y + kFooting, size.z};
            box->center = {0.f, -kFooting * 0.5f, 0.f};
            return;
        }
        default:
            piece.AddComponent<BoxCollider>()->size = size;
    }
}

}  // namespace bd
