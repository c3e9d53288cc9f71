/*
 * Each enable starts a routine that waits `seconds` and then deactivates the component's own
 * object.
 */
#include "play/levels/HideAfterSeconds.h"

#include "platform/GameObject.h"

namespace bd {

void HideAfterSeconds::OnEnable() { StartRoutine("HideLater", HideLater()); }

Routine HideAfterSeconds::HideLater() {
    co_await WaitForSeconds(seconds);
    gameObject().SetActive(false);
}

void HideAfterSeconds::Describe(Describer& d) { d.Field("seconds", seconds); }

}  // namespace bd
