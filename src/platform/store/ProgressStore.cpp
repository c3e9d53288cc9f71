#include "platform/store/ProgressStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/Log.h"
#include "platform/store/DataDir.h"

namespace bd {

namespace fs = std::filesystem;

ProgressStore::ProgressStore() = default;

ProgressStore::~ProgressStore() { Commit(); }

bool ProgressStore::Open(const fs::path& file, Log* log) {
    if (db_.IsOpen()) {
        Commit();
        db_.Close();
    }
    file_ = file;
    log_ = log;
    memoryReported_ = false;
    commitFailureReported_ = false;
    reopenable_ = false;

    std::string why;
    StoreFile::OpenResult r = OpenFile(why);
    if (r == StoreFile::OpenResult::Ok) return true;
    if (r == StoreFile::OpenResult::Unwritable) {
        // The environment's fault (full disk, permissions, I/O): the file stays, play goes on
        // from what could be read, and each commit tries the file again.
        reopenable_ = true;
        FallBackToMemory(why);
        return false;
    }
    std::string movedTo, moveWhy;
    if (!StoreFile::MoveAside(file_, movedTo, moveWhy)) {
        Report("progress store: " + file_.string() + " cannot be read as a progress database (" +
               why + ") and cannot be moved aside (" + moveWhy + ")");
        FallBackToMemory("the unreadable file could not be moved aside");
        return false;
    }
    Report("progress store: error: " + file_.string() + " cannot be read as a progress database (" +
           why + "); moved it to " + movedTo + " and starting from defaults");
    r = db_.Open(file_, cache_, why);
    if (r != StoreFile::OpenResult::Ok) FallBackToMemory(why);
    return false;
}

StoreFile::OpenResult ProgressStore::OpenFile(std::string& why) {
    fs::path dir = file_.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    if (!CreatePrivateDirectories(dir, ec)) {
        why = "cannot create the folder: " + ec.message();
        return StoreFile::OpenResult::Unwritable;
    }
    // Can we create files here? (Asked directly: permission bits say nothing for root or for a
    // read-only mount.)
    fs::path probe = dir / (".progress-probe-" + std::to_string(::getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
        why = std::string("the folder is not writable: ") + std::strerror(errno);
        std::string ignored;
        StoreFile::LoadReadOnly(file_, cache_, ignored);  // keep the progress we can still read
        return StoreFile::OpenResult::Unwritable;
    }
    if (fd >= 0) ::close(fd);
    ::unlink(probe.c_str());
    return db_.Open(file_, cache_, why);
}

bool ProgressStore::Reopen() {
    std::string why;
    if (OpenFile(why) != StoreFile::OpenResult::Ok) {
        db_.Close();
        return false;
    }
    reopenable_ = false;
    memoryReported_ = false;
    Report("progress store: saving to " + file_.string() + " works again");
    return true;
}

void ProgressStore::Report(const std::string& text) const {
    // One line, whatever SQLite's messages contain.
    std::string line = text;
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    if (log_ && log_->verbose) {
        log_->Write(line);  // echoes to stderr itself
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    if (log_) log_->Write(line);
}

void ProgressStore::FallBackToMemory(const std::string& why) {
    db_.Close();
    if (memoryReported_) return;
    memoryReported_ = true;
    Report("progress store: cannot save to " + file_.string() + " (" + why +
           (reopenable_ ? "); the file is kept as it is, progress is kept in memory and saving "
                          "is retried"
                        : "); progress is kept in memory only and is lost when the game quits"));
}

void ProgressStore::WriteInt(std::string_view key, std::int32_t v) {
    Write(key, StoreCache::Value(v));
}
void ProgressStore::WriteFloat(std::string_view key, float v) { Write(key, StoreCache::Value(v)); }
void ProgressStore::WriteText(std::string_view key, std::string_view v) {
    Write(key, StoreCache::Value(std::string(v)));
}

void ProgressStore::Write(std::string_view key, StoreCache::Value v) {
    const bool wasClean = cache_.PendingCount() == 0;
    if (cache_.Write(key, std::move(v)) && wasClean) pendingSince_ = clock_;
}

void ProgressStore::EraseAll() {
    if (cache_.PendingCount() == 0) pendingSince_ = clock_;
    cache_.EraseAll();
}

void ProgressStore::SaveStore() { Commit(); }

void ProgressStore::Tick(double realSeconds) {
    if (std::isnan(realSeconds)) return;
    if (realSeconds < clock_) pendingSince_ = realSeconds;  // the clock went back
    clock_ = realSeconds;
    if (PendingCount() == 0 || (!db_.IsOpen() && !reopenable_)) return;
    if (clock_ - pendingSince_ >= flushInterval) Commit();
}

bool ProgressStore::Reattach() {
    Report("progress store: " + file_.string() +
           " was removed while the game ran; writing a new one");
    db_.Close();
    // Everything in memory goes into the new file.
    cache_.MarkAllPending();
    std::error_code ec;
    fs::path dir = file_.parent_path();
    if (!dir.empty() && !CreatePrivateDirectories(dir, ec)) {
        FallBackToMemory("cannot create the folder again: " + ec.message());
        return false;
    }
    std::string why;
    if (db_.Open(file_, cache_, why) != StoreFile::OpenResult::Ok) {
        FallBackToMemory(why);
        return false;
    }
    return true;
}

bool ProgressStore::Commit() {
    if (PendingCount() == 0) return db_.IsOpen();
    if (!db_.IsOpen()) {
        if (!reopenable_ || !Reopen()) {
            pendingSince_ = clock_;  // Tick tries again after another flushInterval
            return false;
        }
    }
    if (!db_.StillThere() && !Reattach()) return false;
    std::string why;
    if (!db_.Write(cache_, why)) {
        if (!commitFailureReported_) {
            commitFailureReported_ = true;
            Report("progress store: saving to " + file_.string() + " failed (" + why +
                   "); progress is kept in memory and saving is retried");
        }
        pendingSince_ = clock_;  // Tick retries after another flushInterval
        return false;
    }
    cache_.ClearPending();
    commitFailureReported_ = false;
    return true;
}

}  // namespace bd
