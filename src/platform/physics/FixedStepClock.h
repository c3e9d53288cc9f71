#pragma once

namespace bd {

// Turns variable frame times into a whole number of fixed steps. Time left over is carried to
// the next frame; time beyond `maxSteps` steps in one frame is dropped so a slow frame does not
// snowball into ever more steps.
class FixedStepClock {
  public:
    explicit FixedStepClock(double step = 1.0 / 60.0, int maxSteps = 5);

    // Adds a frame's time and returns how many fixed steps to run now.
    int Advance(double frameDt);
    // Fraction of a step left over after the last Advance, 0..1, for interpolated drawing.
    float Alpha() const { return alpha_; }
    double Step() const { return step_; }
    void SetStep(double step);
    int MaxSteps() const { return maxSteps_; }
    void SetMaxSteps(int n) { maxSteps_ = n < 1 ? 1 : n; }

  private:
    double step_;
    int maxSteps_;
    double accumulator_ = 0.0;
    float alpha_ = 0.f;
};

}  // namespace bd
