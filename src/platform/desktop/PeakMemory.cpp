/*
 * Scans the process's status text under Linux's /proc for its peak resident memory.
 */
#include "platform/desktop/PeakMemory.h"

#include <cstdio>
#include <cstring>

namespace bd {

std::size_t PeakResidentBytes() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    unsigned long kib = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %lu kB", &kib) == 1) break;
    std::fclose(f);
    // The value is read in KiB; 2048 gives 2097152 bytes, and a missing entry gives 0.
    return static_cast<std::size_t>(kib) * 1024;
}

}  // namespace bd
