#include "platform/render/MeshRenderer.h"

namespace bd {

MeshRenderer::MeshRenderer(std::shared_ptr<const MeshData> m, std::shared_ptr<Material> material)
    : mesh(std::move(m)) {
    if (material) materials.push_back(std::move(material));
}

void MeshRenderer::Describe(Describer& d) {
    d.Field("castShadows", castShadows);
    d.Field("receiveShadows", receiveShadows);
    d.Property("materialCount",
               [this] { return Value(static_cast<std::int64_t>(materials.size())); });
    d.Property("material", [this] {
        auto* m = material();
        return Value(m ? m->name : std::string());
    });
}

}  // namespace bd
