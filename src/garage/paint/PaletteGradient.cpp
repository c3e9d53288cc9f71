/*
 * Passes the pointer position of a press or drag on its object's pointer area to the joystick,
 * which is read at each event and so may be set after Awake.
 */
#include "garage/paint/PaletteGradient.h"

#include "garage/paint/ColorJoystick.h"
#include "platform/GameObject.h"
#include "platform/ui/PointerArea.h"

namespace bd {

void PaletteGradient::Awake() {
    auto* area = gameObject().GetComponent<PointerArea>();
    if (!area) return;
    auto follow = [this](glm::vec2 p) {
        if (ColorJoystick) ColorJoystick->OnDrag(p);
    };
    area->onPress.AddListener(follow);
    area->onDrag.AddListener(follow);
}

void PaletteGradient::Describe(Describer& d) { d.Field("ColorJoystick", ColorJoystick); }

}  // namespace bd
