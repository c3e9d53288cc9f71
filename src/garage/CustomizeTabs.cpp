/*
 * Switches option panels and holds the camera at a fixed view while enabled. OnEnable saves the
 * camera's pose and OnDisable puts it back, with moved_ pairing the two so that the saved pose is
 * not overwritten by the view pose. Tab colours are worked out from the panels' flags in
 * LateUpdate, so Open and Close need not touch them.
 */
#include "garage/CustomizeTabs.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace bd {

void CustomizeTabs::Open(int tab) {
    if (tab < 0 || static_cast<std::size_t>(tab) >= Panels.size()) return;
    if (Lock && Lock->activeInHierarchy()) return;
    for (std::size_t i = 0; i < Panels.size(); ++i)
        if (Panels[i] && i != static_cast<std::size_t>(tab)) Panels[i]->SetActive(false);
    if (Panels[tab]) Panels[tab]->SetActive(true);
}

void CustomizeTabs::OnEnable() {
    if (!Camera || moved_) return;
    // The rig is switched off before the camera moves, and OnDisable switches it on only after the
    // old pose is back.
    for (Component* c : cameraRig)
        if (c) c->SetEnabled(false);
    cameraHome_ = Camera->transform.position;
    cameraHomeRotation_ = Camera->transform.rotation;
    Camera->transform.position = viewPosition;
    Camera->transform.rotation = viewRotation;
    moved_ = true;
}

void CustomizeTabs::Close() {
    for (GameObject* p : Panels)
        if (p) p->SetActive(false);
}

void CustomizeTabs::OnDisable() {
    if (Camera && moved_) {
        Camera->transform.position = cameraHome_;
        Camera->transform.rotation = cameraHomeRotation_;
        for (Component* c : cameraRig)
            if (c) c->SetEnabled(true);
    }
    moved_ = false;
}

void CustomizeTabs::LateUpdate() {
    // Stops at the shorter list, so a tab without a panel entry keeps its colour.
    for (std::size_t i = 0; i < Tabs.size() && i < Panels.size(); ++i)
        if (Tabs[i])
            Tabs[i]->color = Panels[i] && Panels[i]->activeSelf() ? openTabColour : tabColour;
}

void CustomizeTabs::Describe(Describer& d) {
    d.Field("Panels", Panels);
    d.Field("Tabs", Tabs);
    d.Field("Lock", Lock);
    d.Field("Camera", Camera);
    d.Op("Open", [this](int tab) { Open(tab); });
    d.Op("Close", [this] { Close(); });
}

}  // namespace bd
