/*
 * Start leaves a task in task_ under mutex_; Run takes it out, executes it unlocked, then clears
 * busy_, which Done polls and Wait sleeps on.
 */
#include "platform/store/StoreWriter.h"

#include <utility>

namespace bd {

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void StoreWriter::Start(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        task_ = std::move(task);
        busy_.store(true, std::memory_order_relaxed);
    }
    if (thread_.joinable())
        wake_.notify_all();
    else
        thread_ = std::thread([this] { Run(); });
}

void StoreWriter::Wait() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return Done(); });
}

void StoreWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || task_; });
        // A task handed over before the end still runs.
        if (!task_) return;
        std::function<void()> task = std::move(task_);
        // A moved-from std::function may still test true, and the next wait would then not sleep.
        task_ = nullptr;
        lock.unlock();
        task();
        lock.lock();
        // Cleared under the lock so that Wait cannot miss the notification; release pairs with
        // Done's acquire.
        busy_.store(false, std::memory_order_release);
        wake_.notify_all();
    }
}

}  // namespace bd
