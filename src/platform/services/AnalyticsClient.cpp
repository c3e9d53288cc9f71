#include "platform/services/AnalyticsClient.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

namespace bd {

using nlohmann::json;

namespace {

// UTC time with milliseconds, ISO 8601: 2024-05-01T12:34:56.789Z
std::string NowText() {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[40];
    std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    std::snprintf(buf + n, sizeof buf - n, ".%03dZ", static_cast<int>(ms % 1000));
    return buf;
}

std::string Line(const json& j) {
    // Invalid UTF-8 is replaced rather than thrown; quotes and control characters are escaped,
    // so every line is one valid JSON object.
    return j.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace

AnalyticsClient::AnalyticsClient(std::filesystem::path eventsFile) : file_(std::move(eventsFile)) {}

AnalyticsClient::~AnalyticsClient() {
    if (fd_ >= 0) ::close(fd_);
}

void AnalyticsClient::Start(const AnalyticsOptions& options, const std::string& appKey) {
    started_ = true;
    ++starts_;
    json j = {{"type", "start"},
              {"time", NowText()},
              {"crashReporting", options.crashReporting},
              {"clientLogging", options.clientLogging},
              {"logLevel", options.logLevel},
              {"coldStartMetric", options.coldStartMetric},
              {"screenTimeMetric", options.screenTimeMetric},
              {"appKeyGiven", !appKey.empty()}};
    if (permitted_)
        Append(Line(j));
    else
        heldStart_ = Line(j);
}

void AnalyticsClient::SetPermitted(bool permitted) {
    permitted_ = permitted;
    if (!permitted_ || heldStart_.empty()) return;
    Append(heldStart_);
    heldStart_.clear();
}

void AnalyticsClient::RecordEvent(std::string_view name) {
    if (!started_ || !permitted_) return;
    ++events_;
    json j = {{"type", "event"}, {"name", std::string(name)}, {"time", NowText()}};
    Append(Line(j));
}

void AnalyticsClient::Append(const std::string& line) {
    if (failed_ || file_.empty()) return;
    if (fd_ < 0) {
        // Never through a link: it would have the game append to whatever file it names.
        fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            failed_ = true;
            std::fprintf(stderr, "analytics: cannot write %s (%s); events are not recorded\n",
                         file_.c_str(), std::strerror(errno));
            return;
        }
    }
    // One write per line: O_APPEND keeps lines whole.
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            std::fprintf(stderr, "analytics: writing %s failed (%s); events are not recorded\n",
                         file_.c_str(), n < 0 ? std::strerror(errno) : "short write");
            return;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace bd
