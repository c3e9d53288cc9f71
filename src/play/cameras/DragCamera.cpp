/*
 * Passes the held state of a control on to a CameraMove through its canDrag flag. StartUp waits
 * for the end of the frame before it looks for a camera, and only if none was set.
 */
#include "play/cameras/DragCamera.h"

#include "platform/Scene.h"
#include "play/cameras/CameraMove.h"

namespace bd {

void DragCamera::Start() { StartRoutine("StartUp", StartUp()); }

Routine DragCamera::StartUp() {
    co_await EndOfFrame{};
    if (!cm)
        if (GameObject* orbit = scene().Find("Camera-4-Orbit"))
            cm = orbit->GetComponent<CameraMove>();
    if (!cm) SetEnabled(false);
}

void DragCamera::EnableDrag(bool state) {
    // Does nothing without a camera, so OnDisable may call it at any time.
    if (cm) cm->canDrag = state;
}

void DragCamera::OnDisable() { EnableDrag(false); }

void DragCamera::Describe(Describer& d) {
    d.Field("cm", cm);
    d.Op("EnableDrag", [this](bool state) { EnableDrag(state); });
}

}  // namespace bd
