/*
 * Switches between cameras. Start, NextCamera and ActivateCamera all go through Show, which checks
 * the index, records it, updates the tag and drawing of each camera, and tells listeners last,
 * once the new state is in place.
 */
#include "platform/carkit/CameraSwitcher.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"

namespace bd {

void CameraSwitcher::Start() { Show(current_); }

void CameraSwitcher::NextCamera() {
    if (locked || cameras.empty()) return;
    // With three cameras, index 2 goes to (2 + 1) % 3 = 0; the empty test above prevents a
    // division by zero.
    Show((current_ + 1) % static_cast<int>(cameras.size()));
}

void CameraSwitcher::ActivateCamera(int index) {
    if (index < 0 || index >= static_cast<int>(cameras.size())) return;
    Show(index);
}

void CameraSwitcher::Show(int index) {
    if (index < 0 || index >= static_cast<int>(cameras.size())) return;
    bool changed = index != current_;
    current_ = index;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        GameObject* o = cameras[i];
        if (!o) continue;
        bool on = static_cast<int>(i) == index;
        o->tag = on ? "MainCamera" : "";
        for (const auto& c : o->components())
            if (auto* view = dynamic_cast<Camera*>(c.get())) view->SetEnabled(on);
    }
    // Start shows the current index again, which sets up the cameras without an event.
    if (changed) onChanged.Invoke(index);
}

void CameraSwitcher::Describe(Describer& d) {
    d.Field("cameras", cameras);
    d.Field("locked", locked);
    d.Property("current", [this] { return Value(static_cast<std::int64_t>(current_)); });
    d.Op("NextCamera", [this] { NextCamera(); });
    d.Op("ActivateCamera", [this](int index) { ActivateCamera(index); });
}

}  // namespace bd
