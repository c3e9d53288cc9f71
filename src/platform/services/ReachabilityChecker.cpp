/*
 * Runs one check at a time on a worker thread and hands its result back to the main thread.
 * StartCheck fills a Job and starts the thread; RunCheck tries the host as a numeric address, then
 * as a name, and ConnectAny tries the addresses found, all against one deadline. The worker writes
 * the result before it sets `done`, and Poll reads it only after seeing `done`, so the result
 * needs no lock. The worker does not touch the listeners.
 */
#include "platform/services/ReachabilityChecker.h"

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <mutex>

namespace bd {

using Clock = std::chrono::steady_clock;

// The worker reads its settings from this copy, so Configure may change the checker's fields
// during a check. The checker owns the job and must join the thread before freeing it.
struct ReachabilityChecker::Job {
    std::string host;
    int port = 0;
    Clock::time_point deadline;
    int wakeFd = -1;  // written by the owner to interrupt the worker
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    bool result = false;  // read by the owner only after `done`

    ~Job() {
        if (wakeFd >= 0) ::close(wakeFd);
    }
};

namespace {

// An asynchronous lookup whose request glibc still holds after we gave up on it cannot be freed
// until glibc finishes it; such lookups wait here and are freed at a later check.
struct Lookup {
    // `cb` points into these strings and `hints`, and `list` points at `cb`, so the object must
    // stay at one address until glibc is done with it.
    std::string name, service;
    addrinfo hints{};
    gaicb cb{};
    gaicb* list[1] = {&cb};
};

std::mutex gAbandonedMutex;
std::vector<Lookup*>* gAbandoned = new std::vector<Lookup*>;  // reachable until exit

void FreeLookup(Lookup* lk) {
    if (lk->cb.ar_result) freeaddrinfo(lk->cb.ar_result);
    delete lk;
}

void ReapAbandoned() {
    std::lock_guard lock(gAbandonedMutex);
    std::erase_if(*gAbandoned, [](Lookup* lk) {
        if (gai_error(&lk->cb) == EAI_INPROGRESS) return false;
        FreeLookup(lk);
        return true;
    });
}

int RemainingMs(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // The cast drops fractions, so 1 is added: with 0.4 ms left the result is 1, not 0, and the
    // waits do not end early. It reaches 0 once the deadline is at least 1 ms past.
    return static_cast<int>(std::max<long long>(0, left.count() + 1));
}

bool SpecialUseInvalid(std::string h) {
    std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return std::tolower(c); });
    while (!h.empty() && h.back() == '.') h.pop_back();
    // The suffix alone has 8 characters, so a label must come before it: "a.invalid" matches,
    // "notinvalid" does not.
    return h == "invalid" || (h.size() > 8 && h.ends_with(".invalid"));
}

bool PlausibleHostName(const std::string& h) {
    if (h.empty() || h.size() > 253 || h[0] == '-' || h[0] == '.') return false;
    return std::all_of(h.begin(), h.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.' || c == '_';
    });
}

// Tries each address in turn until one accepts, the deadline passes or the job is cancelled.
bool ConnectAny(const addrinfo* list, ReachabilityChecker::Job& job) {
    for (const addrinfo* a = list; a && !job.cancel.load(); a = a->ai_next) {
        if (Clock::now() >= job.deadline) return false;
        int s = ::socket(a->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (s < 0) continue;
        bool ok = false;
        if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
            ok = true;
        } else if (errno == EINPROGRESS) {
            while (!job.cancel.load()) {
                // The eventfd is polled beside the socket, so the destructor's write ends the wait
                // at once rather than at the time-out.
                pollfd fds[2] = {{s, POLLOUT, 0}, {job.wakeFd, POLLIN, 0}};
                int ms = RemainingMs(job.deadline);
                if (ms <= 0) break;
                int n = ::poll(fds, 2, ms);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;          // time-out or error
                if (fds[1].revents) break;  // woken: cancelled
                if (fds[0].revents) {
                    int err = 0;
                    socklen_t len = sizeof err;
                    // A socket also turns writable when its connect has failed; SO_ERROR tells the
                    // two apart, 0 meaning connected.
                    ok = ::getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
                    break;
                }
            }
        }
        ::close(s);
        if (ok) return true;
    }
    return false;
}

bool RunCheck(ReachabilityChecker::Job& job) {
    if (job.port < 1 || job.port > 65535) return false;
    std::string host = job.host;
    // An IPv6 address may come in brackets: "[::1]" becomes "::1", the form getaddrinfo reads.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    std::string service = std::to_string(job.port);

    // A numeric address needs no lookup.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* res = nullptr;
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &res) == 0) {
        bool ok = ConnectAny(res, job);
        freeaddrinfo(res);
        return ok;
    }
    if (SpecialUseInvalid(host) || !PlausibleHostName(host)) return false;

    ReapAbandoned();
    auto* lk = new Lookup;
    lk->name = host;
    lk->service = service;
    lk->hints.ai_family = AF_UNSPEC;
    lk->hints.ai_socktype = SOCK_STREAM;
    lk->hints.ai_flags = AI_NUMERICSERV;
    lk->cb.ar_name = lk->name.c_str();
    lk->cb.ar_service = lk->service.c_str();
    lk->cb.ar_request = &lk->hints;
    if (getaddrinfo_a(GAI_NOWAIT, lk->list, 1, nullptr) != 0) {
        delete lk;
        return false;
    }
    // Wait in short slices so that a cancel is noticed quickly.
    while (gai_error(&lk->cb) == EAI_INPROGRESS && !job.cancel.load() &&
           Clock::now() < job.deadline) {
        // gai_suspend does not watch the eventfd, so the slice bounds how long a cancel goes
        // unseen: 20 ms is 20,000,000 ns, within the one second that tv_nsec must stay below.
        int ms = std::min(RemainingMs(job.deadline), 20);
        timespec ts{0, static_cast<long>(ms) * 1000000L};
        gai_suspend(lk->list, 1, &ts);
    }
    int err = gai_error(&lk->cb);
    if (err == EAI_INPROGRESS) {
        // Glibc may still write to a request it could not cancel, so freeing it here would corrupt
        // memory; it is parked for ReapAbandoned.
        if (gai_cancel(&lk->cb) == EAI_NOTCANCELED) {
            std::lock_guard lock(gAbandonedMutex);
            gAbandoned->push_back(lk);
        } else {
            FreeLookup(lk);  // cancelled, or it finished just now
        }
        return false;
    }
    bool ok = err == 0 && ConnectAny(lk->cb.ar_result, job);
    FreeLookup(lk);
    return ok;
}

}  // namespace

ReachabilityChecker::ReachabilityChecker() = default;

ReachabilityChecker::~ReachabilityChecker() {
    if (worker_.joinable()) {
        // Set before the write, so that the woken worker finds it. The flag also covers the
        // lookup, which does not poll the eventfd.
        job_->cancel.store(true);
        std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(job_->wakeFd, &one, sizeof one);
        worker_.join();
    }
}

void ReachabilityChecker::Configure(std::string host, int port, int timeoutMs) {
    host_ = std::move(host);
    port_ = port;
    timeoutMs_ = std::max(1, timeoutMs);
}

void ReachabilityChecker::StartCheck() {
    // A finished worker stays joinable until Poll joins it, so a result not yet delivered is not
    // overwritten by a new job.
    if (worker_.joinable()) return;
    auto job = std::make_unique<Job>();
    job->host = host_;
    job->port = port_;
    // The time-out covers the lookup and the connect attempts together, not each one anew.
    job->deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
    job->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    job_ = std::move(job);
    Job* j = job_.get();
    try {
        worker_ = std::thread([j] {
            j->result = RunCheck(*j);
            j->done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        // No thread to be had: report "not reachable" at the next Poll.
        j->result = false;
        j->done.store(true);
    }
}

void ReachabilityChecker::Poll() {
    if (!job_ || !job_->done.load(std::memory_order_acquire)) return;
    if (worker_.joinable()) worker_.join();
    bool result = job_->result;
    // The job is released and last_ is set before the callbacks, so a listener may call StartCheck
    // or LastResult from inside one.
    job_.reset();
    last_ = result;

    // The ids are copied because a callback may add or remove listeners, which would invalidate
    // iterators into the vector; each id is looked up again just before its call.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const auto& l : listeners_) ids.push_back(l.first);
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const auto& l) { return l.first == id; });
        if (it == listeners_.end()) continue;  // unsubscribed by an earlier callback
        auto fn = it->second;                  // keeps it alive if it unsubscribes itself
        if (*fn) (*fn)(result);
    }
}

int ReachabilityChecker::Subscribe(std::function<void(bool)> listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::make_shared<std::function<void(bool)>>(std::move(listener)));
    return id;
}

void ReachabilityChecker::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace bd
