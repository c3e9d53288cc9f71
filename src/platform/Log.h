#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace bd {

// How much a log line says. Detail lines come every frame or so (a counter's shown value):
// scripts read them like any other, while summaries of a run leave them out.
enum class LogLevel { Detail, Info };

// The engine log: a ring buffer of lines that tests and scripts read back, echoed to stderr
// when verbose. Each line gets a running sequence number so readers can ask for "since".
class Log {
  public:
    explicit Log(std::size_t capacity = 20000) : capacity_(capacity) {}

    void Write(std::string line, LogLevel level = LogLevel::Info);
    // Lines of at least `least` written after the given sequence number; `next` receives the
    // number to pass next time.
    std::vector<std::string> Since(std::uint64_t seq, std::uint64_t* next = nullptr,
                                   LogLevel least = LogLevel::Detail) const;
    std::uint64_t Sequence() const { return seq_; }
    bool Contains(const std::string& line) const;

    bool verbose = false;

  private:
    struct Line {
        std::string text;
        LogLevel level;
    };
    std::size_t capacity_;
    std::deque<Line> lines_;
    std::uint64_t seq_ = 0;  // number of lines ever written
};

}  // namespace bd
