#pragma once

#include "platform/Component.h"

namespace bd {

// Switches shadow casting and receiving of every mesh renderer on its object and below it:
// when it is created, or at its scene's start with `useStart`, or only when EditRenderers is
// called with `callManually`.
class MeshShadowEditor : public Component {
    BD_COMPONENT(MeshShadowEditor)
  public:
    bool editCastingShadows = false;
    bool editReceivingShadows = false;
    bool castShadows = false;
    bool receiveShadows = false;
    bool useStart = false;
    bool callManually = false;

    void EditRenderers();

    void Awake() override;
    void Start() override;
    void Describe(Describer& d) override;
};

}  // namespace bd
