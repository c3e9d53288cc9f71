/*
 * Picks the due window from two stored flags and never remembers a step itself, so ShowNext can be
 * called again after an answer and moves on.
 */
#include "flow/startup/FirstStartWindows.h"

#include "platform/GameObject.h"
#include "platform/store/ProgressStore.h"
#include "progress/StoreKeys.h"

namespace bd {
namespace {

bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

void FirstStartWindows::Start() { ShowNext(); }

void FirstStartWindows::ShowNext() {
    if (Shown(GDPRWindow) || Shown(NicknameWindow)) return;
    const ProgressStore& s = store();
    // An unassigned window is passed over. With consent stored as answered and the nickname flag
    // not, this test fails and the next one opens the nickname window.
    if (GDPRWindow && s.ReadInt(keys::kConsentWindow) != keys::kAnswered) {
        GDPRWindow->SetActive(true);
    } else if (NicknameWindow && s.ReadInt(keys::kNicknameWindow) != keys::kAnswered) {
        NicknameWindow->SetActive(true);
    }
}

void FirstStartWindows::Describe(Describer& d) {
    d.Field("GDPRWindow", GDPRWindow);
    d.Field("NicknameWindow", NicknameWindow);
    d.Op("ShowNext", [this] { ShowNext(); });
}

}  // namespace bd
