#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace bd {

// Internet reachability: a TCP connect with a time-out to a configured host and port.
// StartCheck never blocks: the name lookup (asynchronous, getaddrinfo_a) and the non-blocking
// connect run on one worker thread that the checker joins. Poll, called once per frame on the
// main thread, delivers the result to the listeners there: true when a connection was made
// within the time-out, false otherwise (lookup failure, refused, time-out, a name under the
// special-use domain "invalid", which is never looked up).
class ReachabilityChecker {
  public:
    ReachabilityChecker();
    ~ReachabilityChecker();  // stops a running check: returns well within the time-out

    ReachabilityChecker(const ReachabilityChecker&) = delete;
    ReachabilityChecker& operator=(const ReachabilityChecker&) = delete;

    // Takes effect at the next StartCheck. A time-out below 1 ms counts as 1 ms.
    void Configure(std::string host, int port, int timeoutMs);
    // Starts a check; while one is running this does nothing (its result reaches everyone).
    void StartCheck();
    // Main thread, once per frame: delivers a finished check's result to the listeners.
    void Poll();

    // Returns an id for Unsubscribe. A listener added during a delivery gets the next result.
    int Subscribe(std::function<void(bool)> listener);
    // Safe inside a callback: a listener removed during a delivery is not called afterwards.
    void Unsubscribe(int id);

    bool Checking() const { return worker_.joinable(); }
    std::optional<bool> LastResult() const { return last_; }
    std::size_t ListenerCount() const { return listeners_.size(); }
    const std::string& Host() const { return host_; }
    int Port() const { return port_; }
    int TimeoutMs() const { return timeoutMs_; }

    struct Job;  // shared with the worker thread

  private:
    std::string host_ = "example.com";
    int port_ = 443;
    int timeoutMs_ = 3000;

    std::unique_ptr<Job> job_;
    std::thread worker_;
    std::optional<bool> last_;
    int nextId_ = 1;
    std::vector<std::pair<int, std::shared_ptr<std::function<void(bool)>>>> listeners_;
};

}  // namespace bd
