#pragma once

#include <cstdint>

namespace bd {

// How drifts score: plain, with the tyre-heat meter (Power), behind the delay gauge (Delay),
// or both. A number outside the list scores as Normal.
enum class DriftMode : std::int32_t { Normal = 0, Power = 1, Delay = 2, DelayPower = 3 };

inline bool UsesHealth(DriftMode m) { return m == DriftMode::Power || m == DriftMode::DelayPower; }
inline bool UsesDelay(DriftMode m) { return m == DriftMode::Delay || m == DriftMode::DelayPower; }

}  // namespace bd
