/*
 * Copies its drift rules into the manager once, on Awake; the manager applies a changed mode in
 * its next Update.
 */
#include "play/drift/DriftArea.h"

#include "play/drift/DriftManager.h"

namespace bd {

void DriftArea::Awake() {
    if (!manager) return;
    manager->driftMode = driftMode;
    manager->roadDetection = roadDetection;
}

void DriftArea::Describe(Describer& d) {
    d.Field("manager", manager);
    d.Field("driftMode", driftMode);
    d.Field("roadDetection", roadDetection);
}

}  // namespace bd
