/*
 * Paints and reads the held material; without one, painting does nothing and the colour reads as
 * all zeros.
 */
#include "platform/carkit/BodyColorHolder.h"

namespace bd {

void BodyColorHolder::SetColor(glm::vec4 colour) {
    if (material) material->color = colour;
}

glm::vec4 BodyColorHolder::Color() const { return material ? material->color : glm::vec4(0.f); }

void BodyColorHolder::Describe(Describer& d) {
    d.Property("material", [this] { return Value(material ? material->name : std::string()); });
}

}  // namespace bd
