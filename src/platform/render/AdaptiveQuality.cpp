#include "platform/render/AdaptiveQuality.h"

#include <algorithm>

namespace bd {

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
    if (median > settings_.budget * settings_.over) {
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

const char* AdaptiveCutNote(int cut, bool antiAliased) {
    switch (cut) {
        case 1:
            return antiAliased ? "lowered: no anti-aliasing" : "";
        case 2:
            return antiAliased ? "lowered: no anti-aliasing, smaller shadows"
                               : "lowered: smaller shadows";
        case 3:
            return antiAliased ? "lowered: no anti-aliasing, no shadows" : "lowered: no shadows";
        default:
            return "";
    }
}

}  // namespace bd
