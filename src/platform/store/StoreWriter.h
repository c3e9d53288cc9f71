#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace bd {

// The progress store's own thread for its commits: the game's thread starts one task and goes
// on, and later looks whether it is done (a cheap check, made every frame) or waits for it. One
// task at a time: Start only when Done. What the task touches belongs to the writer from Start
// until Done returns true (or Wait returns); Done and Wait make its effects visible to the
// caller. The thread starts with the first task and ends with this object.
class StoreWriter {
  public:
    StoreWriter() = default;
    ~StoreWriter();  // waits for the task in flight
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void Start(std::function<void()> task);
    bool Done() const { return !busy_.load(std::memory_order_acquire); }
    void Wait();

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;  // a task or the end for the writer, a finished task for Wait
    std::function<void()> task_;
    std::atomic<bool> busy_{false};
    bool stop_ = false;
    std::thread thread_;  // last: it starts once everything it uses exists
};

}  // namespace bd
