#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"

namespace bd {

// A view into the scene from its object, looking along the object's +Z with +Y up. Cameras
// draw in increasing depth order, each into its viewport rectangle (fractions of the window,
// from the lower left). The scene's main camera carries the tag "MainCamera". Screen effects
// are components of their own on the camera's object (ColorGradingEffect).
class Camera : public Component {
    BD_COMPONENT(Camera)
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float aspect = 0.0f;                     // width / height; 0 = that of the viewport
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height
    float depth = 0.0f;

    // World-to-view matrix: view space looks down -Z, as projections expect, with the
    // object's +X to the right of the picture (the matrix mirrors, see ViewFromWorld).
    glm::mat4 ViewMatrix() const;

    void Describe(Describer& d) override;
};

// The view matrix of an eye at `world` (a rigid placement, scale ignored) looking along its +Z.
glm::mat4 ViewFromWorld(const glm::mat4& world);

// The rotation that turns an object's +Z towards `forward` with its +Y as near `up` as it
// goes (`forward` need not be unit length; a zero or vertical one keeps a level fallback).
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});

}  // namespace bd
