/*
 * Shows the no-connection window once, guarded by a mark in the engine, and only while no other
 * dialog is on top. OnUnreachable tries at once; if a dialog is open, waiting_ stays set and
 * Update keeps trying.
 */
#include "flow/startup/ConnectionChecker.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/PanelStack.h"

namespace bd {
namespace {

constexpr const char* kNoticeShown = "NoConnectionNoticeShown";

}  // namespace

void ConnectionChecker::OnUnreachable() {
    // Testing the window here lets ShowWhenFree use it unchecked.
    if (!NoConnectionWindow || engine().runMarks.count(kNoticeShown)) return;
    waiting_ = true;
    ShowWhenFree();
}

void ConnectionChecker::Update() {
    if (waiting_) ShowWhenFree();
}

void ConnectionChecker::ShowWhenFree() {
    if (ui::TopDialog(scene())) return;
    waiting_ = false;
    engine().runMarks.insert(kNoticeShown);
    NoConnectionWindow->SetActive(true);
}

void ConnectionChecker::Describe(Describer& d) {
    d.Field("NoConnectionWindow", NoConnectionWindow);
    ReachabilityListener::Describe(d);
}

}  // namespace bd
