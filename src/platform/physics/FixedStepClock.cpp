#include "platform/physics/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace bd {

FixedStepClock::FixedStepClock(double step, int maxSteps)
    : step_(step > 0.0 ? step : 1.0 / 60.0), maxSteps_(std::max(1, maxSteps)) {}

void FixedStepClock::SetStep(double step) {
    if (step > 0.0) step_ = step;
}

int FixedStepClock::Advance(double frameDt) {
    if (frameDt > 0.0 && std::isfinite(frameDt)) accumulator_ += frameDt;
    // Float frame times of exactly one step must still make one step.
    const double tolerance = step_ * 1e-4;
    int n = 0;
    while (accumulator_ + tolerance >= step_ && n < maxSteps_) {
        accumulator_ -= step_;
        ++n;
    }
    if (accumulator_ + tolerance >= step_) {
        // Too far behind: drop the whole steps that did not fit, keep the fraction.
        accumulator_ = std::fmod(accumulator_, step_);
        if (accumulator_ + tolerance >= step_) accumulator_ = 0.0;
    }
    if (accumulator_ < 0.0) accumulator_ = 0.0;
    alpha_ = static_cast<float>(std::clamp(accumulator_ / step_, 0.0, 1.0));
    return n;
}

}  // namespace bd
