#pragma once

#include <array>
#include <functional>
#include <streambuf>

namespace bd {

// Reads a script from a file descriptor (standard input: a pipe, a terminal) without blocking
// the game while the next line is slow to come: every `idleMs` of waiting it runs `whileIdle`
// (the engine's real-time store commit), and it ends the input once `stop` says so (a quit
// signal). A plain std::cin would sit in read() with pending writes uncommitted.
class WaitingInput : public std::streambuf {
  public:
    WaitingInput(int fd, std::function<void()> whileIdle, std::function<bool()> stop,
                 int idleMs = 100);

  protected:
    int_type underflow() override;

  private:
    int fd_;
    std::function<void()> whileIdle_;
    std::function<bool()> stop_;
    int idleMs_;
    std::array<char, 4096> buffer_{};
};

}  // namespace bd
