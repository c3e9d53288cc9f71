#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace bd {

struct AnalyticsOptions {
    bool crashReporting = false;
    bool clientLogging = false;
    std::string logLevel;
    bool coldStartMetric = false;
    bool screenTimeMetric = false;
};

// The local analytics client: appends one JSON object a line to `eventsFile`
// (created 0600 when missing). The application key is never written anywhere: the start line
// records only whether one was given. An empty path counts events without writing them.
// Without the player's permission nothing at all is written or counted; a start made then is
// written when permission comes. Main thread only.
class AnalyticsClient {
  public:
    explicit AnalyticsClient(std::filesystem::path eventsFile);
    ~AnalyticsClient();

    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    // Appends {"type":"start","time":..., the options..., "appKeyGiven":bool}. May be called again
    // (each scene start of the starting component); every call appends a start line.
    void Start(const AnalyticsOptions& options, const std::string& appKey);
    // Appends {"type":"event","name":...,"time":...}. Dropped before the first Start.
    void RecordEvent(std::string_view name);
    // Whether the player allows usage events (allowed unless told otherwise).
    void SetPermitted(bool permitted);
    bool Permitted() const { return permitted_; }

    bool Started() const { return started_; }
    std::size_t EventCount() const { return events_; }  // events accepted after Start
    std::size_t StartCount() const { return starts_; }
    const std::filesystem::path& EventsFile() const { return file_; }

  private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    int fd_ = -1;
    bool started_ = false;
    bool permitted_ = true;
    std::string heldStart_;  // a start line made without permission
    bool failed_ = false;    // the file cannot be written: reported once, then silent
    std::size_t events_ = 0;
    std::size_t starts_ = 0;
};

}  // namespace bd
