#pragma once

#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Widget.h"

namespace bd {

class Image;
class Scene;

// The wheel's celebration particles: bits of coloured paper that burst out over an area each
// time their object is shown and drift down while it stays shown.
class ConfettiBurst : public Component {
    BD_COMPONENT(ConfettiBurst)
  public:
    // Makes the pieces (children of this object) over `area`.
    void Build(Scene& s, UiRect area);

    void OnEnable() override;
    void Update() override;

  private:
    struct Piece {
        Image* image;
        glm::vec2 velocity;
    };
    std::vector<Piece> pieces_;
    UiRect area_;
    std::mt19937 random_{7};
};

}  // namespace bd
