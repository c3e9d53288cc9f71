#pragma once

#include <string>

#include "platform/Scene.h"
#include "platform/ui/Widget.h"

namespace bd {

class CameraMove;
class PointerArea;

// An area of the screen that lets an orbit camera turn while it is held (a DragCamera on a
// PointerArea): press it and drag to turn the camera, let go and the camera stops taking
// input. Returns the area so that the caller can hear the press and the release too.
PointerArea* AddDragPad(Scene& scene, const std::string& name, UiRect rect, GameObject* parent,
                        CameraMove* camera);

}  // namespace bd
