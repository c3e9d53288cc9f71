#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace bd {

struct SoundClip;

// Makes clips on a thread of its own, one at a time in the order they were asked for, so that
// the game's thread never waits for the tens of milliseconds a long generated clip takes. The
// game's thread asks, goes on, and takes what is finished on a later frame. Each clip is made
// once however often it is asked for. The thread starts with the maker, so that no frame pays
// for starting it; destroying the maker drops the jobs not begun and waits only for the one in
// hand.
class ClipMaker {
  public:
    using Make = std::function<std::shared_ptr<const SoundClip>()>;
    // A finished job; a null clip when making it failed.
    using Made = std::pair<std::string, std::shared_ptr<const SoundClip>>;

    ClipMaker();
    ~ClipMaker();
    ClipMaker(const ClipMaker&) = delete;
    ClipMaker& operator=(const ClipMaker&) = delete;

    // Queues `make` under `name` unless a job of that name is queued, in hand or finished and
    // not yet taken. Without a thread (none could be started) the clip is made on the spot.
    void Ask(std::string name, Make make);
    // Whether a job of that name is queued or in hand.
    bool Making(std::string_view name) const;
    // The jobs finished since the last call, in the order they finished.
    std::vector<Made> TakeFinished();
    // Waits until the job of that name (if any) is finished.
    void WaitFor(std::string_view name);

  private:
    void Run();
    void StartThread();  // under mutex_; leaves no thread when none can be had
    // Under mutex_: queued or in hand; or that, or finished and not yet taken.
    bool Pending(std::string_view name) const;
    bool Known(std::string_view name) const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // a job or the end, for the thread
    std::condition_variable finished_;  // a finished job, for WaitFor
    std::deque<std::pair<std::string, Make>> queue_;
    std::string inHand_;  // the job's name while the thread makes it
    std::vector<Made> finishedJobs_;
    bool stop_ = false;
    std::thread thread_;  // last: it starts once everything it uses exists
};

}  // namespace bd
