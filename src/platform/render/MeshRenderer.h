#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace bd {

// Draws a mesh at its object's world transform. The first material draws the mesh; the list
// is the renderer's material slots, which game code reads and replaces (a car's glass
// renderer also lists the body, caliper and rim materials it shares with the other parts).
class MeshRenderer : public Component {
    BD_COMPONENT(MeshRenderer)
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const MeshData> mesh, std::shared_ptr<Material> material);

    std::shared_ptr<const MeshData> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;

    // The material that draws the mesh; null when the list is empty.
    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }

    void Describe(Describer& d) override;
};

}  // namespace bd
