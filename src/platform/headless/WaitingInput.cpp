/*
 * Refills a stream buffer by alternating a bounded poll with an idle callback, so a reader pulling
 * characters does not sit in a blocking read while nothing has arrived. The stop check opens each
 * pass, so a stop request is noticed after at most about one wait and one callback.
 */
#include "platform/headless/WaitingInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <ios>
#include <utility>

namespace bd {

WaitingInput::WaitingInput(int fd, std::function<void()> whileIdle, std::function<bool()> stop,
                           int idleMs)
    : fd_(fd), whileIdle_(std::move(whileIdle)), stop_(std::move(stop)), idleMs_(idleMs) {}

WaitingInput::int_type WaitingInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        if (stop_ && stop_()) return traits_type::eof();
        pollfd p{fd_, POLLIN, 0};
        int ready = ::poll(&p, 1, idleMs_);
        if (ready < 0 && errno != EINTR) throw std::ios_base::failure("cannot read the script");
        if (ready <= 0) {  // waited a slice (or a signal came): let the game do its real-time work
            if (whileIdle_) whileIdle_();
            continue;
        }
        ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        // A non-blocking descriptor can still come up empty after poll reported it ready; going
        // round polls again instead of failing.
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) throw std::ios_base::failure("cannot read the script");
        if (n == 0) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
        return traits_type::to_int_type(*gptr());
    }
}

}  // namespace bd
