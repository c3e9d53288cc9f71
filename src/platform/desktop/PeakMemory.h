#pragma once

#include <cstddef>

namespace bd {

// The most memory the process has held resident so far (VmHWM), in bytes; 0 where the system
// does not say.
std::size_t PeakResidentBytes();

}  // namespace bd
