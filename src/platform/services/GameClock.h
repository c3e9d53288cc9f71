#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bd {

// Seconds since 1970-01-01 00:00:00 UTC.
using EpochSeconds = std::int64_t;

// A date and time on the local calendar.
struct CivilTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    bool operator==(const CivilTime&) const = default;
};

// The calendar date exists (Gregorian, years 1 to 9999) and the time of day is in range.
bool IsValidCivil(const CivilTime& c);
// Days from 1970-01-01 to the date; negative before it.
std::int64_t DaysFromCivil(int year, int month, int day);

// The local date and time of an instant (the system's time zone).
CivilTime ToLocal(EpochSeconds t);
// The instant of a local date and time; none when the date or time is not valid.
std::optional<EpochSeconds> FromLocal(const CivilTime& c);
// The local calendar day of an instant, counted like DaysFromCivil.
std::int64_t LocalDay(EpochSeconds t);
// The instant at which a local calendar day (counted like DaysFromCivil) begins.
EpochSeconds LocalDayStart(std::int64_t day);

// "YYYY-MM-DD HH:MM:SS", exactly that shape, a valid date and time; none otherwise.
std::optional<CivilTime> ParseIsoDateTime(const std::string& text);
std::string FormatIsoDateTime(const CivilTime& c);

// The time the rewards go by. It follows the wall clock until a script or the command line sets
// it; from then on it runs from the time set with the game's real frame time, so a headless run
// that advances frames advances the clock by exactly that much.
class GameClock {
  public:
    EpochSeconds Now() const;
    void Set(EpochSeconds t);
    // Moves the clock on (or back, with a negative count); the wall clock becomes a set clock.
    void Advance(EpochSeconds seconds);
    bool IsSet() const { return set_; }
    // Called once a frame by the engine with the frame's real length.
    void Tick(double realSeconds);

  private:
    bool set_ = false;
    EpochSeconds base_ = 0;
    double sinceSet_ = 0;  // real seconds since base_
};

}  // namespace bd
