/*
 * Supplies scenes with their light and main camera. Menus get a fixed camera before two stretched
 * boxes, with the sun included; driving scenes get a camera with a FollowCamera and add their
 * light separately. Both camera functions create an object tagged "MainCamera", so a scene calls
 * one or the other.
 */
#include "scenes/SceneVisuals.h"

#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace bd {

void AddSun(Scene& s) {
    GameObject* sun = s.CreateObject("Sun");
    sun->transform.rotation = EulerDegrees(52.f, 35.f, 0.f);
    sun->AddComponent<Light>();
}

void AddMenuBackdrop(Scene& s, glm::vec4 colour) {
    GameObject* camera = s.CreateObject("MainCamera");
    camera->tag = "MainCamera";
    camera->transform.position = {0.f, 1.6f, -8.f};
    camera->AddComponent<Camera>();

    auto unitBox = std::make_shared<const MeshData>(MakeBox({1.f, 1.f, 1.f}));
    GameObject* wall = s.CreateObject("BackdropWall");
    wall->transform.position = {0.f, 6.f, 10.f};
    wall->transform.scale = {60.f, 14.f, 0.5f};
    wall->AddComponent<MeshRenderer>(unitBox, MakeMaterial("Backdrop", colour, 0.f, 0.2f));
    GameObject* floor = s.CreateObject("BackdropFloor");
    // Half the 0.2 thickness below zero, so the floor's top lies exactly at y 0.
    floor->transform.position = {0.f, -0.1f, 0.f};
    floor->transform.scale = {60.f, 0.2f, 30.f};
    // The wall's colour at 60 percent, kept opaque whatever alpha the caller passed.
    floor->AddComponent<MeshRenderer>(
        unitBox,
        MakeMaterial("BackdropFloor", glm::vec4(glm::vec3(colour) * 0.6f, 1.f), 0.f, 0.4f));
    AddSun(s);
}

Camera* AddFollowingCamera(Scene& s) {
    GameObject* camera = s.CreateObject("MainCamera");
    camera->tag = "MainCamera";
    camera->transform.position = {0.f, 3.f, -8.f};
    auto* view = camera->AddComponent<Camera>();
    view->farClip = 900.f;
    camera->AddComponent<FollowCamera>();
    return view;
}

}  // namespace bd
