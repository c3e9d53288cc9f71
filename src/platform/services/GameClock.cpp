#include "platform/services/GameClock.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/Format.h"

namespace bd {
namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The civil date of a day count (the inverse of DaysFromCivil).
CivilTime CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    CivilTime c;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2 ? 1 : 0));
    return c;
}

}  // namespace

bool IsValidCivil(const CivilTime& c) {
    return c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
           c.day <= DaysInMonth(c.year, c.month) && c.hour >= 0 && c.hour <= 23 && c.minute >= 0 &&
           c.minute <= 59 && c.second >= 0 && c.second <= 59;
}

std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = month > 2 ? month - 3 : month + 9;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilTime ToLocal(EpochSeconds t) {
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    if (!localtime_r(&tt, &tm)) {
        // Beyond what the C library converts: fall back to the UTC calendar.
        const std::int64_t days = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
        CivilTime c = CivilFromDays(days);
        const std::int64_t rest = t - days * 86400;
        c.hour = static_cast<int>(rest / 3600);
        c.minute = static_cast<int>(rest / 60 % 60);
        c.second = static_cast<int>(rest % 60);
        return c;
    }
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::optional<EpochSeconds> FromLocal(const CivilTime& c) {
    if (!IsValidCivil(c)) return std::nullopt;
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    tm.tm_isdst = -1;  // let the time zone say whether summer time applies
    errno = 0;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
    return static_cast<EpochSeconds>(t);
}

std::int64_t LocalDay(EpochSeconds t) {
    const CivilTime c = ToLocal(t);
    return DaysFromCivil(c.year, c.month, c.day);
}

EpochSeconds LocalDayStart(std::int64_t day) {
    CivilTime c = CivilFromDays(day);
    if (auto t = FromLocal(c)) return *t;
    return day * 86400;
}

std::optional<CivilTime> ParseIsoDateTime(const std::string& text) {
    // Every character is checked: sscanf alone would take signs, spaces and short fields.
    static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto num = [&](std::size_t at, std::size_t len) {
        int v = 0;
        for (std::size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    CivilTime c{num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2)};
    if (!IsValidCivil(c)) return std::nullopt;
    return c;
}

std::string FormatIsoDateTime(const CivilTime& c) {
    return ZeroPad(c.year, 4) + "-" + ZeroPad(c.month, 2) + "-" + ZeroPad(c.day, 2) + " " +
           ZeroPad(c.hour, 2) + ":" + ZeroPad(c.minute, 2) + ":" + ZeroPad(c.second, 2);
}

EpochSeconds GameClock::Now() const {
    if (set_) return base_ + static_cast<EpochSeconds>(std::floor(sinceSet_));
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void GameClock::Set(EpochSeconds t) {
    set_ = true;
    base_ = t;
    sinceSet_ = 0;
}

void GameClock::Advance(EpochSeconds seconds) {
    if (set_)
        base_ += seconds;
    else
        Set(Now() + seconds);
}

void GameClock::Tick(double realSeconds) {
    if (set_ && std::isfinite(realSeconds) && realSeconds > 0) sinceSet_ += realSeconds;
}

}  // namespace bd
