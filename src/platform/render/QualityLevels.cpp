#include "platform/render/QualityLevels.h"

#include <algorithm>
#include <iterator>

#include "platform/render/RenderSettings.h"

namespace bd {
namespace {

// High: soft shadows over the whole shadow distance, everything drawn. Medium: hard shadows
// from a smaller map, nothing beyond 400 m (faded into the sky), half the smoke. Low: no shadows,
// 200 m, no smoke and no skid marks.
constexpr QualityLevel kLevels[] = {
    {"High", true, 2048, 4, 0.f, 1, true, 4},
    {"Medium", true, 1024, 1, 400.f, 2, true, 2},
    {"Low", false, 0, 0, 200.f, 0, false, 0},
};
constexpr int kCount = static_cast<int>(std::size(kLevels));

}  // namespace

int QualityLevelCount() { return kCount; }

const QualityLevel& QualityLevelAt(int index) { return kLevels[std::clamp(index, 0, kCount - 1)]; }

void SetQualityLevel(RenderSettings& settings, int index, bool applyExpensiveChanges) {
    settings.qualityLevel = std::clamp(index, 0, kCount - 1);
    if (applyExpensiveChanges) {
        settings.antiAliasing = QualityLevelAt(index).antiAliasing;
        settings.edgeSmoothing = false;
    }
}

}  // namespace bd
