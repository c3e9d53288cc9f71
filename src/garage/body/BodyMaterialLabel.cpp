/*
 * Every late update, this writes the name of the shown car's body material into the Text on its
 * own object.
 */
#include "garage/body/BodyMaterialLabel.h"

#include "garage/body/CarBodyParts.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace bd {

void BodyMaterialLabel::LateUpdate() {
    auto* text = gameObject().GetComponent<Text>();
    GameObject* car = scene().FindWithTag("Player");
    if (!text || !car) return;
    const std::vector<MeshRenderer*> body = BodyRenderers(*car);
    // PutOnBodyMaterial gives all parts one name, so the first can speak for all.
    const Material* m = body.empty() ? nullptr : body.front()->material();
    text->text = m ? "On the car: " + m->name : std::string();
}

}  // namespace bd
