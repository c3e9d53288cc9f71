#pragma once

#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "content/LayoutBox.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace bd {

// Gives level pieces their look: mesh renderers on the piece's own object (no child objects,
// so piece names stay the only names), shaped by kind: boxes, tapered cones, a wedge for
// ramps, a small car for parked cars. Pieces of one kind and size share meshes and materials,
// so the renderer draws them together.
class LayoutBoxLooks {
  public:
    // `number` is the piece's running number within its kind; parked cars vary by it.
    void Add(GameObject& piece, const LayoutBox& box, int number);

  private:
    struct Part {
        std::shared_ptr<const MeshData> mesh;
        std::shared_ptr<Material> material;
        bool castShadows;
    };
    using Key = std::tuple<int, float, float, float, int>;  // kind, size, variant
    const std::vector<Part>& PartsFor(const LayoutBox& box, int variant);
    // A parked car's body, glass and wheels: one set for each size and shape, whatever its
    // paint (each is a few thousand vertices, and the renderer batches shared meshes).
    using CarMeshes = std::array<std::shared_ptr<const MeshData>, 3>;
    using CarKey = std::tuple<float, float, float, int>;  // size, shape
    const CarMeshes& ParkedCarMeshes(glm::vec3 size, int shape);

    std::map<Key, std::vector<Part>> parts_;
    std::map<CarKey, CarMeshes> carMeshes_;
    // Their materials, shared the same way: one for each paint, one glass, one for the wheels.
    std::array<std::shared_ptr<Material>, 7> carPaints_;
    std::shared_ptr<Material> carGlass_, carWheels_;
};

// The solid shape of a piece, centred on its object like the LayoutBox: what is drawn for it
// (a parked car's is its body), also fit for a mesh collider.
MeshData PieceShape(PieceKind kind, glm::vec3 size);

}  // namespace bd
