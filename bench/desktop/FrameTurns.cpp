/*
 * Measures frame times for several choices in alternation and boils each turn down to one median.
 * The caller calls `Frame` once a frame; it takes the time since the previous call, passes over
 * the warm-up, and files a median under the current choice when a turn is full. `Print` takes the
 * least and most of those medians, so every choice needs at least one finished turn before it is
 * called.
 */
#include "FrameTurns.h"

#include <algorithm>
#include <cstdio>

namespace bd::bench {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

FrameTurns::FrameTurns(int choices, int warmupFrames)
    : choices_(choices),
      warmupFrames_(warmupFrames),
      medians_(static_cast<std::size_t>(choices_)) {}

FrameTurns::Step FrameTurns::Frame() {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    if (++frame_ <= warmupFrames_)
        return frame_ == warmupFrames_ ? Step::WarmupEnds : Step::WarmingUp;
    // With 40 frames a turn and 6 to settle, frames 7 to 40 are kept, so each median comes from 34
    // times.
    if (++inTurn_ > kSettleFrames) frames_.push_back(ms);
    if (inTurn_ < kTurnFrames) return Step::InTurn;
    medians_[static_cast<std::size_t>(current_)].push_back(Median(frames_));
    frames_.clear();
    inTurn_ = 0;
    if (++current_ == choices_) {
        current_ = 0;
        // Equality makes `Done` come once: if calls go on, `round_` passes `rounds`.
        if (++round_ == rounds) return Step::Done;
    }
    return Step::NextChoice;
}

const std::vector<double>& FrameTurns::medians(int choice) const {
    static const std::vector<double> kNone;
    return choice >= 0 && choice < choices_ ? medians_[static_cast<std::size_t>(choice)] : kNone;
}

void FrameTurns::Print(const char* heading, const std::function<const char*(int)>& name,
                       int nameWidth, int valueWidth) const {
    std::printf("%-*s %*s %*s %*s  (ms, %d turns of %d frames)\n", nameWidth, heading, valueWidth,
                "min", valueWidth, "median", valueWidth, "max", rounds,
                kTurnFrames - kSettleFrames);
    for (int i = 0; i < choices_; ++i) {
        std::vector<double> m = medians_[static_cast<std::size_t>(i)];
        std::sort(m.begin(), m.end());
        std::printf("%-*s %*.1f %*.1f %*.1f\n", nameWidth, name(i), valueWidth, m.front(),
                    valueWidth, Median(m), valueWidth, m.back());
    }
}

}  // namespace bd::bench
