#include "platform/render/AdaptiveQuality.h"

#include <algorithm>

#include "platform/render/QualityLevels.h"
#include "platform/render/RenderSettings.h"

namespace bd {
namespace {

// Each step's look, cumulative: step s keeps what the steps before it cut.
constexpr AdaptiveCutLook kLooks[AdaptiveQuality::kSteps + 1] = {
    {true, 0, true, 1.0f},   {false, 0, true, 1.0f},  {false, 1, true, 1.0f},
    {false, 2, true, 1.0f},  {false, 2, false, 1.0f}, {false, 2, false, 0.75f},
    {false, 2, false, 0.5f}, {false, 2, false, 0.4f},
};

// What each step says it dropped. A later step of the same kind replaces an earlier one's
// words (smaller shadows, then none; the scene at 3/4, then at 1/2).
struct StepWords {
    const char* words;
    int kind;  // 0 anti-aliasing, 1 shadows, 2 glow, 3 scene size
};
constexpr StepWords kWords[AdaptiveQuality::kSteps] = {
    {"no anti-aliasing", 0}, {"smaller shadows", 1}, {"no shadows", 1},    {"no glow or rays", 2},
    {"scene at 75 %", 3},    {"scene at 50 %", 3},   {"scene at 40 %", 3},
};
constexpr int kKinds = 4;

}  // namespace

AdaptiveQuality::AdaptiveQuality(const Settings& settings)
    : settings_(settings), wait_(settings.firstWait) {}

void AdaptiveQuality::Reset() {
    period_.clear();
    periodTime_ = sinceChange_ = 0.0;
    wait_ = settings_.firstWait;
    trying_ = false;
    cut_ = 0;
}

int AdaptiveQuality::Next(int from, int direction, unsigned applies) const {
    for (int s = from + direction; s >= 0 && s <= kSteps; s += direction)
        if (s == 0 || (applies & (1u << (s - 1)))) return s;
    return from;
}

bool AdaptiveQuality::Frame(double seconds, unsigned applies) {
    if (!(seconds >= 0.0)) return false;  // NaN or negative: not a frame
    period_.push_back(seconds);
    periodTime_ += seconds;
    sinceChange_ += seconds;
    if (periodTime_ < settings_.period) return false;
    auto mid = period_.begin() + static_cast<std::ptrdiff_t>(period_.size() / 2);
    std::nth_element(period_.begin(), mid, period_.end());
    const double median = *mid;
    period_.clear();
    periodTime_ = 0.0;

    const int before = cut_;
    if (median > settings_.budget * (synced_ ? settings_.syncedOver : settings_.over)) {
        const int down = Next(cut_, 1, applies);
        if (trying_) wait_ = std::min(wait_ * 2.0, settings_.longestWait);
        trying_ = false;
        cut_ = down;
    } else if (trying_) {
        trying_ = false;  // the step up held
        wait_ = settings_.firstWait;
    } else if (cut_ > 0 && sinceChange_ >= wait_ && median < settings_.budget * settings_.room) {
        cut_ = Next(cut_, -1, applies);
        trying_ = cut_ != before;
    }
    if (cut_ != before) sinceChange_ = 0.0;
    return cut_ != before;
}

AdaptiveCutLook AdaptiveCutLookAt(int cut) {
    return kLooks[std::clamp(cut, 0, AdaptiveQuality::kSteps)];
}

unsigned AdaptiveStepsThatApply(const RenderSettings& r) {
    unsigned applies = 1u << 4 | 1u << 5 | 1u << 6;
    if (r.antiAliasing > 0 || r.edgeSmoothing) applies |= 1u;
    if (QualityLevelAt(r.qualityLevel).shadows) applies |= 1u << 1 | 1u << 2;
    if (r.bloom || r.lightShafts) applies |= 1u << 3;
    return applies;
}

std::string AdaptiveCutNote(int cut, unsigned applies, const char* first, const char* separator) {
    const char* said[kKinds] = {};
    for (int s = 1; s <= std::min(cut, AdaptiveQuality::kSteps); ++s)
        if (applies & (1u << (s - 1))) said[kWords[s - 1].kind] = kWords[s - 1].words;
    std::string note;
    for (const char* words : said) {
        if (!words) continue;
        note += note.empty() ? std::string("lowered:") + first : separator;
        note += words;
    }
    return note;
}

}  // namespace bd
