/*
 * Derives the time from the difference between game time and `starttime` instead of summing
 * frames, so rounding does not build up. Update splits it into whole parts, publishes them as
 * fields and joins them for the label; Label uses the same split and join, so both texts agree.
 */
#include "play/levels/Timer.h"

#include <algorithm>
#include <cmath>

#include "platform/Format.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace bd {
namespace {

// A whole part of the clock, kept within what an int32 holds (NaN shows 0).
std::int32_t Part(double v) {
    if (!(v > 0)) return 0;
    // The limit is applied before the cast, because converting a double beyond the int32 range is
    // undefined.
    return static_cast<std::int32_t>(std::min(std::floor(v), 2147483647.0));
}

struct Parts {
    std::int32_t minutes, seconds, fraction;
};

Parts Split(double t) {
    // 65.375 s gives 1, 5 and 37: 65.375 / 60 floors to 1, the remainder is 5.375, and 6537.5 mod
    // 100 is 37.5.
    return {Part(t / 60), Part(std::fmod(t, 60)), Part(std::fmod(t * 100, 100))};
}

std::string Join(const Parts& p) {
    return ZeroPad(p.minutes, 2) + " : " + ZeroPad(p.seconds, 2) + " : " + ZeroPad(p.fraction, 2);
}

}  // namespace

std::string Timer::Label(double seconds) { return Join(Split(seconds)); }

void Timer::Start() { starttime = static_cast<float>(time().time); }

void Timer::Update() {
    timecount = static_cast<float>(time().time - starttime);
    const Parts p = Split(timecount);
    minutes = p.minutes;
    seconds = p.seconds;
    fraction = p.fraction;
    if (timerLabel) timerLabel->text = Join(p);
}

void Timer::Describe(Describer& d) {
    d.Field("timerLabel", timerLabel);
    d.Field("starttime", starttime);
    d.Field("timecount", timecount);
    d.Field("minutes", minutes);
    d.Field("seconds", seconds);
    d.Field("fraction", fraction);
}

}  // namespace bd
