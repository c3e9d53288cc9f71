#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bd {

// Opens store and web addresses with `xdg-open URL`, started with posix_spawnp (no shell, the
// address is one argument). Does not wait: finished openers are reaped with waitpid(WNOHANG)
// at the next Open, at Reap (callable once per frame) and at destruction. Main thread only.
class Links {
  public:
    Links() = default;
    ~Links();

    Links(const Links&) = delete;
    Links& operator=(const Links&) = delete;

    // Records `url` in Opened(); then, when it is acceptable and `launch` is set, starts
    // xdg-open. Refused (recorded in Refused(), returns false): an empty address, one that starts
    // with '-' (it would read as an option) or one that contains a control character.
    // A missing xdg-open gives one line on stderr; nothing is thrown.
    bool Open(const std::string& url);

    // Reaps openers that have finished; returns how many are still running.
    std::size_t Reap();

    static bool Acceptable(const std::string& url);

    bool launch = true;                                                   // false: only record
    const std::vector<std::string>& Opened() const { return opened_; }    // every URL asked for
    const std::vector<std::string>& Refused() const { return refused_; }  // those refused
    std::size_t Running() const { return children_.size(); }

  private:
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
    std::vector<pid_t> children_;
    bool spawnFailureReported_ = false;
};

}  // namespace bd
