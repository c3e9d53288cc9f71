/*
 * Holds the building blocks for city props: paints, boxes and poles drawn from shared unit meshes,
 * trigger volumes, ground poses and button slots. Size comes from the transform's scale, so one
 * mesh serves props of different sizes.
 */
#include "scenes/city/CityProps.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiBuild.h"

namespace bd::city {

// Emission is the colour times `glow`, without alpha: red 1.0 at glow 0.35 emits 0.35, and glow 0
// emits nothing.
std::shared_ptr<Material> Paint(const std::string& name, glm::vec4 colour, float glow) {
    auto m = MakeMaterial(name, colour, 0.1f, 0.5f);
    m->emission = glm::vec3(colour) * glow;
    return m;
}

GameObject* AddBox(Scene& s, GameObject* parent, const std::string& name, const PropShapes& shapes,
                   glm::vec3 size, glm::vec3 position, std::shared_ptr<Material> paint) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform.position = position;
    o->transform.scale = size;
    o->AddComponent<MeshRenderer>(shapes.box, std::move(paint));
    return o;
}

GameObject* AddPole(Scene& s, GameObject* parent, const std::string& name, const PropShapes& shapes,
                    float radius, float height, glm::vec3 foot, std::shared_ptr<Material> paint) {
    GameObject* o = s.CreateObject(name, parent);
    // The mesh is centred on its origin, so it is raised by half its height: a pole of 6 with its
    // foot at 0 sits at y 3.
    o->transform.position = foot + glm::vec3(0.f, height * 0.5f, 0.f);
    // The shared pole has radius 0.5, hence the doubling: radius 0.1 needs scale 0.2.
    o->transform.scale = {radius * 2.f, height, radius * 2.f};
    o->AddComponent<MeshRenderer>(shapes.pole, std::move(paint));
    return o;
}

void AddTriggerVolume(GameObject& object, glm::vec3 size) {
    auto* box = object.AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = {0.f, size.y * 0.5f, 0.f};
}

void PlaceOnGround(GameObject& object, float x, float z, float headingDeg) {
    object.transform.position = {x, 0.f, z};
    object.transform.rotation = EulerDegrees(0.f, headingDeg, 0.f);
}

UiRect SceneButtonSlot(int slot) {
    // Slot 0 is centred at y 128 and slot 4 at 388; a step of 65 leaves 9 between buttons 56 high.
    return ui::At(Anchor::TopRight, -112, 128.f + 65.f * static_cast<float>(slot), 196, 56);
}

}  // namespace bd::city
