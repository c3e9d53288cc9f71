/*
 * Keeps the latest capacity_ lines and counts all that were written, so readers can continue from
 * a sequence number.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace bd {

void Log::Write(std::string line, LogLevel level) {
    if (verbose) std::fprintf(stderr, "%s\n", line.c_str());
    lines_.push_back({std::move(line), level});
    if (lines_.size() > capacity_) lines_.pop_front();
    ++seq_;
}

std::vector<std::string> Log::Since(std::uint64_t seq, std::uint64_t* next, LogLevel least) const {
    // The count of lines already dropped: after 5 writes with room for 3 it is 2, so a reader
    // asking since 1 starts at the oldest line kept.
    std::uint64_t first = seq_ - lines_.size();
    std::uint64_t from = std::max(seq, first);
    std::vector<std::string> out;
    for (auto it = lines_.begin() + static_cast<std::ptrdiff_t>(from - first); it != lines_.end();
         ++it)
        if (it->level >= least) out.push_back(it->text);
    if (next) *next = seq_;
    return out;
}

bool Log::Contains(const std::string& line) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == line; });
}

}  // namespace bd
