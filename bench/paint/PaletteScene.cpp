/*
 * Brings the garage to its open paint panel by pressing the panel's buttons in turn and hands out
 * the colour picker; a missing or refused button throws.
 */
#include "paint/PaletteScene.h"

#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/GameScenes.h"

namespace bd::bench {

ColorPicker& OpenPaintPanel(Engine& engine) {
    RegisterGameScenes(engine);
    engine.store.WriteInt("Car0", 3);
    engine.LoadScene("Garage");
    for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60);
    Scene& s = *engine.activeScene();
    for (const char* button : {"CustomizeButton", "PaintTab"}) {
        GameObject* o = s.Find(button);
        if (!o || !o->GetComponent<Button>()->Press())
            throw std::runtime_error(std::string("cannot press ") + button);
    }
    engine.Frame(1.0 / 60);
    auto* picker = s.FindObjectOfType<ColorPicker>();
    // A picker without a Texture counts as a failure too, so callers can use the texture
    // unchecked.
    if (!picker || !picker->Texture) throw std::runtime_error("no paint panel");
    return *picker;
}

}  // namespace bd::bench
