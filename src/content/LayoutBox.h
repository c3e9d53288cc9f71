#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace bd {

// What a piece of level content is; the renderer and physics give each kind its look and body.
enum class PieceKind {
    Ground,
    Road,
    Bay,
    ParkedCar,
    Cone,
    Barrier,
    Wall,
    Ramp,
    Building,
    DriftZone,
    Platform,  // a raised deck as high as a ramp's top, driven along in stunt levels
    Finish     // the block at the end of a stunt or parkour run
};

// The plain shape of a level piece: a box of `size` metres around its object's position, in a
// colour. Data only; nothing here draws or collides.
class LayoutBox : public Component {
    BD_COMPONENT(LayoutBox)
  public:
    PieceKind kind = PieceKind::Ground;
    glm::vec3 size{1.f};
    glm::vec4 color{1.f};

    void Describe(Describer& d) override;
};

}  // namespace bd
