#include "platform/render/AdaptiveQuality.h"

#include <algorithm>

#include "platform/render/QualityLevels.h"
#include "platform/render/RenderSettings.h"

namespace bd {
namespace {

// What a step lowers. A later step of the same kind goes further than an earlier one (smaller
// shadows, then none; the scene at 3/4, then at 1/2) and replaces its words in the note.
enum Kind { kAntiAliasing, kShadows, kGlow, kSceneSize };
constexpr int kKinds = kSceneSize + 1;

struct Step {
    Kind kind;
    const char* words;     // what the frame-rate display says it dropped
    AdaptiveCutLook look;  // what is drawn at this cut: it keeps what the steps before it cut
};

// The steps in order, cheapest loss first: step s is kStepList[s - 1].
constexpr Step kStepList[AdaptiveQuality::kSteps] = {
    {kAntiAliasing, "no anti-aliasing", {false, 0, true, 1.0f}},
    {kShadows, "smaller shadows", {false, 1, true, 1.0f}},
    {kShadows, "no shadows", {false, 2, true, 1.0f}},
    {kGlow, "no glow or rays", {false, 2, false, 1.0f}},
    {kSceneSize, "scene at 75 %", {false, 2, false, 0.75f}},
    {kSceneSize, "scene at 50 %", {false, 2, false, 0.5f}},
    {kSceneSize, "scene at 40 %", {false, 2, false, 0.4f}},
};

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
    return cut <= 0 ? AdaptiveCutLook{}
                    : kStepList[std::min(cut, AdaptiveQuality::kSteps) - 1].look;
}

unsigned AdaptiveStepsThatApply(const RenderSettings& r) {
    // Whether lowering each kind changes anything at these settings; the scene's size always does.
    const bool changes[kKinds] = {r.antiAliasing > 0 || r.edgeSmoothing,
                                  QualityLevelAt(r.qualityLevel).shadows, r.bloom || r.lightShafts,
                                  true};
    unsigned applies = 0;
    for (int s = 0; s < AdaptiveQuality::kSteps; ++s)
        if (changes[kStepList[s].kind]) applies |= 1u << s;
    return applies;
}

std::string AdaptiveCutNote(int cut, unsigned applies, const char* first, const char* separator) {
    const char* said[kKinds] = {};
    for (int s = 0; s < std::min(cut, AdaptiveQuality::kSteps); ++s)
        if (applies & (1u << s)) said[kStepList[s].kind] = kStepList[s].words;
    std::string note;
    for (const char* words : said) {
        if (!words) continue;
        note += note.empty() ? std::string("lowered:") + first : separator;
        note += words;
    }
    return note;
}

}  // namespace bd
