#include "platform/desktop/audio/ClipMaker.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <exception>
#include <system_error>

#include "platform/desktop/audio/SoundClip.h"

namespace bd {
namespace {

// A clip that cannot be made (out of memory) is silence, not the end of the game: an exception
// on the maker's thread would end the process.
std::shared_ptr<const SoundClip> MakeSafely(const ClipMaker::Make& make) {
    try {
        return make();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

ClipMaker::ClipMaker() {
    std::lock_guard lock(mutex_);
    StartThread();
}

void ClipMaker::StartThread() {
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // Tried again at the next job; meanwhile jobs are made where they are asked for.
    }
}

ClipMaker::~ClipMaker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool ClipMaker::Pending(std::string_view name) const {
    return inHand_ == name || std::any_of(queue_.begin(), queue_.end(),
                                          [&](const auto& job) { return job.first == name; });
}

bool ClipMaker::Known(std::string_view name) const {
    return Pending(name) || std::any_of(finishedJobs_.begin(), finishedJobs_.end(),
                                        [&](const Made& m) { return m.first == name; });
}

bool ClipMaker::Making(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return Pending(name);
}

void ClipMaker::Ask(std::string name, Make make) {
    std::unique_lock lock(mutex_);
    if (name.empty() || Known(name)) return;
    if (!thread_.joinable()) StartThread();
    if (!thread_.joinable()) {
        // No thread to be had: the clip is made here, as it was before there was a maker.
        lock.unlock();
        std::shared_ptr<const SoundClip> clip = MakeSafely(make);
        lock.lock();
        finishedJobs_.emplace_back(std::move(name), std::move(clip));
        return;
    }
    queue_.emplace_back(std::move(name), std::move(make));
    lock.unlock();
    wake_.notify_one();
}

std::vector<ClipMaker::Made> ClipMaker::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finishedJobs_, {});
}

void ClipMaker::WaitFor(std::string_view name) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return !Pending(name); });
}

void ClipMaker::Run() {
    // A batch thread does not take the processor from the thread that wakes it: asked for a
    // clip, it would otherwise often start on the game's own core and hold up the rest of that
    // frame for up to a millisecond. Without the policy it runs as any other thread.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        auto [name, make] = std::move(queue_.front());
        queue_.pop_front();
        inHand_ = name;
        lock.unlock();
        std::shared_ptr<const SoundClip> clip = MakeSafely(make);
        lock.lock();
        inHand_.clear();
        finishedJobs_.emplace_back(std::move(name), std::move(clip));
        finished_.notify_all();
    }
}

}  // namespace bd
