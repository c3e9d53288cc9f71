#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"
#include "platform/ui/Widget.h"

namespace bd::city {

// Meshes and paints that the props of one scene build share, so the renderer draws alike props
// together.
struct PropShapes {
    std::shared_ptr<const MeshData> box = std::make_shared<const MeshData>(MakeBox({1, 1, 1}));
    std::shared_ptr<const MeshData> pole =
        std::make_shared<const MeshData>(MakeCylinder(0.5f, 1.f, 12));
};

std::shared_ptr<Material> Paint(const std::string& name, glm::vec4 colour, float glow = 0.f);

// A drawn box of `size` at `position` in its parent's frame (a unit box scaled).
GameObject* AddBox(Scene& s, GameObject* parent, const std::string& name, const PropShapes& shapes,
                   glm::vec3 size, glm::vec3 position, std::shared_ptr<Material> paint);
// A drawn upright pole of `radius` from the ground up to `height`.
GameObject* AddPole(Scene& s, GameObject* parent, const std::string& name, const PropShapes& shapes,
                    float radius, float height, glm::vec3 foot, std::shared_ptr<Material> paint);
// A trigger volume of `size` standing on the ground at the object's origin.
void AddTriggerVolume(GameObject& object, glm::vec3 size);

// Places an object at a ground pose (heading in degrees, 0 along +z).
void PlaceOnGround(GameObject& object, float x, float z, float headingDeg);

// The slots of the city's scene buttons, top to bottom, in the right middle of the screen:
// 0 Parkour, 1 engine, 2 traffic, 3 lap race, 4 drift.
UiRect SceneButtonSlot(int slot);

// Transient messages and windows of the city, in the centre of the screen.
inline constexpr glm::vec4 kWindowColour{0.08f, 0.11f, 0.18f, 1.f};  // dialogs are opaque
inline constexpr glm::vec4 kGoodColour{0.10f, 0.45f, 0.18f, 0.92f};
inline constexpr glm::vec4 kBadColour{0.55f, 0.12f, 0.10f, 0.92f};
inline constexpr glm::vec4 kHudColour{0.f, 0.f, 0.f, 0.45f};

}  // namespace bd::city
