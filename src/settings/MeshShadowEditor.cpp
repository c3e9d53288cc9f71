/*
 * Overwrites the shadow flags of the mesh renderers in an object's subtree, at one of two
 * lifecycle moments or on demand.
 */
#include "settings/MeshShadowEditor.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace bd {

void MeshShadowEditor::Awake() {
    // callManually wins over useStart: with both set, neither Awake nor Start edits anything.
    if (!callManually && !useStart) EditRenderers();
}

void MeshShadowEditor::Start() {
    if (!callManually && useStart) EditRenderers();
}

void MeshShadowEditor::EditRenderers() {
    std::vector<MeshRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    for (MeshRenderer* r : renderers) {
        // Each edit flag guards its own value, so with both at their default of false the
        // renderers keep their flags.
        if (editCastingShadows) r->castShadows = castShadows;
        if (editReceivingShadows) r->receiveShadows = receiveShadows;
    }
}

void MeshShadowEditor::Describe(Describer& d) {
    d.Field("editCastingShadows", editCastingShadows);
    d.Field("editReceivingShadows", editReceivingShadows);
    d.Field("castShadows", castShadows);
    d.Field("receiveShadows", receiveShadows);
    d.Field("useStart", useStart);
    d.Field("callManually", callManually);
    d.Op("EditRenderers", [this] { EditRenderers(); });
}

}  // namespace bd
