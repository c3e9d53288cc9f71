#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace bd::bench {

// The middle value of `v` (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> v);

// Frame times of choices that take turns in one window, so that a shared machine's changing load
// falls on all of them alike. After the warm-up frames each turn lasts `turnFrames` frames; its
// first `settleFrames` (the switch itself) are left out and the median of the rest, start to
// start, is kept for the turn's choice. The choices take turns in order, `rounds` times.
class FrameTurns {
  public:
    enum class Step {
        WarmingUp,
        WarmupEnds,  // the last warm-up frame: the first choice starts with the next one
        InTurn,
        NextChoice,  // a turn ended and `current()` names the next choice
        Done,        // the last round ended
    };

    static constexpr int kTurnFrames = 40;
    static constexpr int kSettleFrames = 6;

    FrameTurns(int choices, int warmupFrames);

    // Called once a frame: times the frame and says where the turns stand after it.
    Step Frame();

    int rounds = 8;
    int current() const { return current_; }
    bool warmingUp() const { return frame_ <= warmupFrames_; }
    // The turn medians of one choice (ms), one a round in the order they ran.
    const std::vector<double>& medians(int choice) const;

    // Prints a heading and each choice's least, middle and most turn median (ms), names in
    // columns of `nameWidth`, figures in columns of `valueWidth`.
    void Print(const char* heading, const std::function<const char*(int)>& name, int nameWidth,
               int valueWidth) const;

  private:
    int choices_, warmupFrames_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    long frame_ = 0;
    int inTurn_ = 0, current_ = 0, round_ = 0;
    std::vector<double> frames_;
    std::vector<std::vector<double>> medians_;
};

}  // namespace bd::bench
