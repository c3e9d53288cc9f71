/*
 * Raises the notice before handing it to GoToCustomize; in the opposite order, a notice lifted
 * there would come straight back.
 */
#include "garage/CustomizeLock.h"

#include "garage/VehicleSelect.h"
#include "platform/GameObject.h"

namespace bd {

void CustomizeLock::OnEnable() {
    if (!notice) return;
    notice->SetActive(true);
    if (select) select->GoToCustomize(notice);
}

void CustomizeLock::Describe(Describer& d) {
    d.Field("select", select);
    d.Field("notice", notice);
}

}  // namespace bd
