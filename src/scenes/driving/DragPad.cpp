/*
 * Joins a pointer area and a DragCamera on one object, so that a press switches dragging on for
 * the caller's camera and the release switches it off.
 */
#include "scenes/driving/DragPad.h"

#include "platform/ui/PointerArea.h"
#include "play/cameras/DragCamera.h"

namespace bd {

PointerArea* AddDragPad(Scene& s, const std::string& name, UiRect rect, GameObject* parent,
                        CameraMove* camera) {
    GameObject* pad = s.CreateObject(name, parent);
    auto* area = pad->AddComponent<PointerArea>();
    area->rect = rect;
    auto* drag = pad->AddComponent<DragCamera>();
    drag->cm = camera;
    area->onPress.AddListener([drag](glm::vec2) { drag->EnableDrag(true); });
    area->onRelease.AddListener([drag](glm::vec2) { drag->EnableDrag(false); });
    return area;
}

}  // namespace bd
