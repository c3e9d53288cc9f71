/*
 * Maps three operations to quality levels 0 to 2 in the engine's shared render settings. The
 * stored choice stays untouched, so a settings panel shows the switch only after its ShowApplied
 * runs.
 */
#include "settings/SetQualitySettings.h"

#include "platform/Engine.h"
#include "platform/render/QualityLevels.h"

namespace bd {

void SetQualitySettings::SetHighQuality() { SetQualityLevel(engine().render, 0, true); }
void SetQualitySettings::SetMediumQuality() { SetQualityLevel(engine().render, 1, true); }
void SetQualitySettings::SetLowQuality() { SetQualityLevel(engine().render, 2, true); }

void SetQualitySettings::Describe(Describer& d) {
    d.Op("SetHighQuality", [this] { SetHighQuality(); });
    d.Op("SetMediumQuality", [this] { SetMediumQuality(); });
    d.Op("SetLowQuality", [this] { SetLowQuality(); });
}

}  // namespace bd
