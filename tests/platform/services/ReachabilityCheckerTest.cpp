/*
 * Checks the background connection test against sockets on this machine. Configure sets host, port
 * and time-out in milliseconds, StartCheck begins the check, and Poll delivers the result to the
 * subscribers, so callbacks run on the thread that polls. Listener supplies a port that answers,
 * one that has closed, or one whose queue is full. The waiting loops are bounded, so a result that
 * does not come ends as a failed expectation.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/services/ReachabilityChecker.h"

// Every address used here is 127.0.0.1 or a name under "invalid", which the checker never looks
// up: these tests send nothing beyond this machine.

namespace bd {
namespace {

// A TCP socket listening on a free loopback port. It never calls accept: the kernel completes a
// connection by itself while the queue has room, which is enough for a port to count as reachable.
class Listener {
  public:
    explicit Listener(int backlog = 16) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, backlog);
        // The port was left at 0 for the kernel to choose, so it must be asked for after bind.
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() {
        for (int s : clients_) ::close(s);
        if (fd_ >= 0) ::close(fd_);
    }
    int Port() const { return port_; }
    void Close() {
        ::close(fd_);
        // Keeps the destructor from closing the number again, which might by then belong to
        // another descriptor.
        fd_ = -1;
    }
    // Fills the accept queue (nobody accepts), so that later connects hang.
    void Fill() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<std::uint16_t>(port_));
        // Eight attempts are more than a backlog of 0 can hold. They do not block, so the ones
        // that get no answer cannot hang the test.
        for (int i = 0; i < 8; ++i) {
            int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
            // The sockets stay open until the destructor, since the queue must remain full during
            // the check.
            clients_.push_back(s);
        }
    }

  private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> clients_;
};

// Takes a port the kernel just handed out and closes it, so that a connect finds nobody listening.
int ClosedPort() {
    Listener l;
    int port = l.Port();
    l.Close();
    return port;
}

// Polls as the main loop would, until a result arrives (bounded so a broken checker fails
// instead of hanging the suite).
std::optional<bool> RunUntilResult(ReachabilityChecker& checker) {
    std::optional<bool> got;
    int id = checker.Subscribe([&](bool r) { got = r; });
    checker.StartCheck();
    for (int i = 0; i < 3000 && !got; ++i) {
        checker.Poll();
        if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The callback refers to the local result above, so it must be gone before this function
    // returns, even when no result came.
    checker.Unsubscribe(id);
    return got;
}

TEST(ReachabilityChecker, ListeningPortIsReachable) {
    Listener l;
    ReachabilityChecker checker;
    checker.Configure("127.0.0.1", l.Port(), 3000);
    auto r = RunUntilResult(checker);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(*r);
    EXPECT_EQ(checker.LastResult(), std::optional<bool>(true));
    EXPECT_FALSE(checker.Checking());
}

TEST(ReachabilityChecker, ClosedPortIsNotReachable) {
    ReachabilityChecker checker;
    checker.Configure("127.0.0.1", ClosedPort(), 3000);
    auto r = RunUntilResult(checker);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(*r);
}

TEST(ReachabilityChecker, NoAnswerWithinTheTimeOutIsNotReachable) {
    Listener l(0);
    l.Fill();
    ReachabilityChecker checker;
    // Short, because this test has to sit out the whole time-out.
    checker.Configure("127.0.0.1", l.Port(), 150);
    auto r = RunUntilResult(checker);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(*r);
}

TEST(ReachabilityChecker, NamesThatFailLocallyAreNotReachable) {
    // Covers the reserved name in capitals and with a trailing dot, as well as strings that are no
    // host names. They must still give a result through Poll, not an error from Configure.
    for (const char* host : {"nonexistent.invalid", "NONEXISTENT.INVALID.", "invalid", "", "-bad",
                             "bad host", "a;b"}) {
        ReachabilityChecker checker;
        checker.Configure(host, 443, 200);
        auto r = RunUntilResult(checker);
        ASSERT_TRUE(r.has_value()) << host;
        EXPECT_FALSE(*r) << host;
    }
}

TEST(ReachabilityChecker, BadPortIsNotReachable) {
    // 70000 does not fit the 16 bits of a port; cut down to them it would become 4464 and a wrong
    // port would be tried.
    for (int port : {0, -1, 70000}) {
        ReachabilityChecker checker;
        checker.Configure("127.0.0.1", port, 200);
        auto r = RunUntilResult(checker);
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(*r);
    }
}

TEST(ReachabilityChecker, ResultReachesEveryListenerOnPoll) {
    Listener l;
    ReachabilityChecker checker;
    checker.Configure("127.0.0.1", l.Port(), 3000);
    std::vector<std::pair<int, bool>> calls;
    checker.Subscribe([&](bool r) { calls.emplace_back(1, r); });
    checker.Subscribe([&](bool r) { calls.emplace_back(2, r); });
    checker.StartCheck();
    checker.StartCheck();        // already running: no second check
    EXPECT_TRUE(calls.empty());  // never delivered outside Poll
    for (int i = 0; i < 3000 && calls.empty(); ++i) {
        checker.Poll();
        if (calls.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Subscribers are called in the order they subscribed, and once each although StartCheck was
    // called twice.
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
    checker.Poll();  // nothing more to deliver
    EXPECT_EQ(calls.size(), 2u);
}

TEST(ReachabilityChecker, UnsubscribeInsideACallbackIsSafe) {
    Listener l;
    ReachabilityChecker checker;
    checker.Configure("127.0.0.1", l.Port(), 3000);
    int calledA = 0, calledB = 0, calledC = 0;
    int idA = 0, idB = 0;
    // A removes itself and B; B must not be called afterwards, C still is.
    idA = checker.Subscribe([&](bool) {
        ++calledA;
        checker.Unsubscribe(idA);
        checker.Unsubscribe(idB);
    });
    idB = checker.Subscribe([&](bool) { ++calledB; });
    checker.Subscribe([&](bool) { ++calledC; });
    auto r = RunUntilResult(checker);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(calledA, 1);
    EXPECT_EQ(calledB, 0);
    EXPECT_EQ(calledC, 1);
    // Only C is left: A and B were removed by the callback, and the helper took its own
    // subscription away.
    EXPECT_EQ(checker.ListenerCount(), 1u);
    // A second check reaches only C.
    r = RunUntilResult(checker);
    EXPECT_EQ(calledA, 1);
    EXPECT_EQ(calledC, 2);
}

TEST(ReachabilityChecker, ACallbackMayStartTheNextCheck) {
    Listener l;
    ReachabilityChecker checker;
    checker.Configure("127.0.0.1", l.Port(), 3000);
    int results = 0;
    checker.Subscribe([&](bool) {
        // Only the first result starts another check; without the condition the checks would
        // follow one another without end.
        if (++results == 1) checker.StartCheck();
    });
    checker.StartCheck();
    for (int i = 0; i < 3000 && results < 2; ++i) {
        checker.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(results, 2);
}

TEST(ReachabilityChecker, DestroyingDuringACheckReturns) {
    Listener l(0);
    l.Fill();
    auto checker = std::make_unique<ReachabilityChecker>();
    // The time-out is a full minute, so a destructor that waited for it would be plain to see.
    checker->Configure("127.0.0.1", l.Port(), 60000);
    bool called = false;
    checker->Subscribe([&](bool) { called = true; });
    checker->StartCheck();
    EXPECT_TRUE(checker->Checking());
    checker.reset();  // must stop the worker without waiting for the time-out
    // A result that was never polled is dropped on destruction.
    EXPECT_FALSE(called);
}

TEST(ReachabilityChecker, NothingHappensWithoutACheck) {
    ReachabilityChecker checker;
    bool called = false;
    checker.Subscribe([&](bool) { called = true; });
    checker.Poll();
    EXPECT_FALSE(called);
    EXPECT_FALSE(checker.LastResult().has_value());
}

}  // namespace
}  // namespace bd
