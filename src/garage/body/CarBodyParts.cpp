/*
 * Finds a car's body renderers by walking its object tree, and gives their materials a finish in
 * place.
 */
#include "garage/body/CarBodyParts.h"

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace bd {
namespace {

// Visits a parent before its children, so results run from the top object down.
void Collect(const GameObject& o, std::vector<MeshRenderer*>& out) {
    if (o.tag == "kuzov")
        if (auto* r = o.GetComponent<MeshRenderer>()) out.push_back(r);
    for (const GameObject* child : o.children()) Collect(*child, out);
}

}  // namespace

std::vector<MeshRenderer*> BodyRenderers(const GameObject& car) {
    std::vector<MeshRenderer*> out;
    Collect(car, out);
    return out;
}

void PutOnBodyMaterial(const GameObject& car, const Material& finish) {
    for (MeshRenderer* r : BodyRenderers(car)) {
        for (const std::shared_ptr<Material>& m : r->materials) {
            // Renderers may have empty material slots; these are skipped.
            if (!m) continue;
            m->CopySurface(finish);
            m->name = finish.name;
        }
    }
}

}  // namespace bd
