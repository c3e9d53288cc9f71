#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace bd {

// The engine log: a ring buffer of lines that tests and scripts read back, echoed to stderr
// when verbose. Each line gets a running sequence number so readers can ask for "since".
class Log {
public:
    explicit Log(std::size_t capacity = 20000) : capacity_(capacity) {}

    void Write(std::string line);
    // Lines written after the given sequence number; `next` receives the number to pass next time.
    std::vector<std::string> Since(std::uint64_t seq, std::uint64_t* next = nullptr) const;
    std::uint64_t Sequence() const { return seq_; }
    bool Contains(const std::string& line) const;

    bool verbose = false;

private:
    std::size_t capacity_;
    std::deque<std::string> lines_;
    std::uint64_t seq_ = 0;  // number of lines ever written
};

}  // namespace bd
