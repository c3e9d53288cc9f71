/*
 * Keeps the game's values in memory and carries changes to the database file through a writer
 * thread. A write lands in cache_; HandOver copies what is pending into batch_ and starts the
 * writer, CommitOnWriter applies it, and Collect turns the outcome into reports, retries or a new
 * file on the calling thread. While inFlight_ is true, db_ and batch_ are in the writer's hands,
 * so code on the calling thread must not change them before Collect has seen the writer done.
 */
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

// Flush also returns after a failed commit, so changes that could not be saved go away with the
// object.
ProgressStore::~ProgressStore() { SaveStore(); }

bool ProgressStore::Open(const fs::path& file, Log* log) {
    // This must come before file_ changes, so that pending writes go to the earlier file. It also
    // leaves no commit in flight, which makes it legal to touch db_ and the flags below.
    SaveStore();
    db_.Close();
    persistent_ = false;
    file_ = file;
    log_ = log;
    memoryReported_ = false;
    commitFailureReported_ = false;
    reopenable_ = false;

    std::string why;
    StoreFile::OpenResult r = OpenFile(cache_, why);
    persistent_ = r == StoreFile::OpenResult::Ok;
    if (persistent_) return true;
    if (r == StoreFile::OpenResult::Unwritable) {
        // The environment's fault (full disk, permissions, I/O): the file stays, play goes on
        // from what could be read, and each commit tries the file again.
        reopenable_ = true;
        FallBackToMemory(why);
        return false;
    }
    std::string movedTo, moveWhy;
    // If the move fails, reopenable_ is still false, so Committable refuses later commits and the
    // unreadable file is left alone.
    if (!StoreFile::MoveAside(file_, movedTo, moveWhy)) {
        Report("progress store: " + file_.string() + " cannot be read as a progress database (" +
               why + ") and cannot be moved aside (" + moveWhy + ")");
        FallBackToMemory("the unreadable file could not be moved aside");
        return false;
    }
    Report("progress store: error: " + file_.string() + " cannot be read as a progress database (" +
           why + "); moved it to " + movedTo + " and starting from defaults");
    r = db_.Open(file_, cache_, why);
    persistent_ = r == StoreFile::OpenResult::Ok;
    if (!persistent_) FallBackToMemory(why);
    // False even when the fresh database opened, because the old progress was not loaded;
    // Persistent() tells the two cases apart.
    return false;
}

// Runs on the game's thread from Open and on the writer's thread from CommitOnWriter. That is why
// the loaded values go to `into`: touching cache_ here would race with the game.
StoreFile::OpenResult ProgressStore::OpenFile(StoreCache& into, std::string& why) {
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
    // O_EXCL creates a new file or fails, so a file or link already at this name is not opened.
    // EEXIST passes the check with fd still -1, hence the condition on the close below.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
        why = std::string("the folder is not writable: ") + std::strerror(errno);
        std::string ignored;
        StoreFile::LoadReadOnly(file_, into, ignored);  // keep the progress we can still read
        return StoreFile::OpenResult::Unwritable;
    }
    if (fd >= 0) ::close(fd);
    ::unlink(probe.c_str());
    return db_.Open(file_, into, why);
}

void ProgressStore::Report(const std::string& text) const {
    // One line, whatever SQLite's messages contain.
    std::string line = text;
    // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed, and would
    // be blanked too.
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

// Closes db_, so it may run only when no commit is in flight: Open calls it after SaveStore,
// Collect after clearing inFlight_. The message stays silent on repeats until Open or a successful
// reopening resets memoryReported_.
void ProgressStore::FallBackToMemory(const std::string& why) {
    db_.Close();
    persistent_ = false;
    if (memoryReported_) return;
    memoryReported_ = true;
    Report("progress store: cannot save to " + file_.string() + " (" + why +
           (reopenable_ ? "); the file is kept as it is, progress is kept in memory and saving "
                          "is retried"
                        : "); progress is kept in memory only and is lost when the game quits"));
}

template <class V>
void ProgressStore::Write(std::string_view key, V&& v) {
    // Checked before the write, so only the first pending change stamps the time and later ones do
    // not postpone the commit. With flushInterval at 2, writes stamped 10 and 11.5 are both due at
    // 12.
    const bool wasClean = cache_.PendingCount() == 0;
    if (cache_.Write(key, std::forward<V>(v)) && wasClean) pendingSince_ = clock_;
}

void ProgressStore::WriteInt(std::string_view key, std::int32_t v) { Write(key, v); }
void ProgressStore::WriteFloat(std::string_view key, float v) { Write(key, v); }
void ProgressStore::WriteText(std::string_view key, std::string_view v) {
    Write(key, StoreCache::Value(std::string(v)));
}

void ProgressStore::EraseAll() {
    // Stamped before the erase, since the erase itself counts as a pending change and would hide
    // that the cache was clean.
    if (cache_.PendingCount() == 0) pendingSince_ = clock_;
    cache_.EraseAll();
}

void ProgressStore::SaveStore() {
    SaveInBackground();
    Flush();
}

void ProgressStore::SaveInBackground() {
    Collect();
    HandOver();
}

// Each round waits for the running commit or starts one that was asked for, and ends when there is
// neither. A failed commit does not set saveAsked_, so a broken disk makes this return false
// instead of looping forever.
bool ProgressStore::Flush() {
    for (;;) {
        if (inFlight_) {
            writer_.Wait();
            Collect();  // may hand over again, to write a removed file anew
        } else if (saveAsked_) {
            HandOver();
        } else {
            return PendingCount() == 0;
        }
    }
}

void ProgressStore::Tick(double realSeconds) {
    // A NaN could end up in pendingSince_, and the age test below would then stay false until the
    // next stamp.
    if (std::isnan(realSeconds)) return;
    // With pendingSince_ at 100 and a clock that falls back to 5, the age would be -95 and the
    // commit would come after 97 seconds instead of 2.
    if (realSeconds < clock_) pendingSince_ = realSeconds;  // the clock went back
    clock_ = realSeconds;
    Collect();
    if (inFlight_ || cache_.PendingCount() == 0 || !Committable()) return;
    if (saveAsked_ || clock_ - pendingSince_ >= flushInterval) HandOver();
}

void ProgressStore::HandOver(bool recreate) {
    if (inFlight_) {
        saveAsked_ = true;
        return;
    }
    saveAsked_ = false;
    // Changes that cannot be committed stay pending in the cache. saveAsked_ is already cleared
    // here, which lets Flush finish.
    if (cache_.PendingCount() == 0 || !Committable()) return;
    cache_.TakePending(batch_.changes);
    batch_.recreate = recreate;
    // The batch must be complete before Start, because the writer reads it from then on.
    inFlight_ = true;
    writer_.Start([this] { CommitOnWriter(); });
}

// Runs on the writer's thread, so it reports nothing and leaves its result in batch_ for Collect.
// The fields reset first still hold the previous commit's outcome.
void ProgressStore::CommitOnWriter() {
    Batch& b = batch_;
    b.outcome = Batch::Outcome::Written;
    b.reopened = false;
    b.reread = false;
    b.reloaded.clear();
    b.why.clear();
    StoreCache scratch;  // what an open reads: the game's thread has it all already
    if (b.recreate) {
        db_.Close();
        std::error_code ec;
        fs::path dir = file_.parent_path();
        if (!dir.empty() && !CreatePrivateDirectories(dir, ec)) {
            b.why = "cannot create the folder again: " + ec.message();
            b.outcome = Batch::Outcome::Lost;
            return;
        }
        if (db_.Open(file_, scratch, b.why) != StoreFile::OpenResult::Ok) {
            db_.Close();
            b.outcome = Batch::Outcome::Lost;
            return;
        }
    } else if (!db_.IsOpen()) {
        if (OpenFile(scratch, b.why) != StoreFile::OpenResult::Ok) {
            db_.Close();
            b.outcome = Batch::Outcome::Unavailable;
            return;
        }
        b.reopened = true;
    } else if (!db_.StillThere()) {
        // Returns before writing, as the open database is no longer the file at that path. Collect
        // then asks for a full rewrite.
        b.outcome = Batch::Outcome::Removed;
        return;
    }
    if (!db_.Write(b.changes, b.why)) b.outcome = Batch::Outcome::Failed;
    // Values another run left in the file, for a game that played from what it could read.
    std::string ignored;
    b.reread = b.reopened && db_.ReadAll(b.reloaded, ignored);
}

void ProgressStore::Collect() {
    if (!inFlight_ || !writer_.Done()) return;
    // Cleared before the outcomes are handled: otherwise the HandOver for a removed file would
    // only set saveAsked_, and its recreate request would be dropped.
    inFlight_ = false;
    Batch& b = batch_;
    if (b.reopened) {
        reopenable_ = false;
        memoryReported_ = false;
        Report("progress store: saving to " + file_.string() + " works again");
    }
    switch (b.outcome) {
        case Batch::Outcome::Written:
            commitFailureReported_ = false;
            break;
        case Batch::Outcome::Failed:
            if (!commitFailureReported_) {
                commitFailureReported_ = true;
                Report("progress store: saving to " + file_.string() + " failed (" + b.why +
                       "); progress is kept in memory and saving is retried");
            }
            cache_.Repend(b.changes);
            pendingSince_ = clock_;  // Tick retries after another flushInterval
            break;
        case Batch::Outcome::Unavailable:
            cache_.Repend(b.changes);
            pendingSince_ = clock_;
            break;
        case Batch::Outcome::Removed:
            Report("progress store: " + file_.string() +
                   " was removed while the game ran; writing a new one");
            // Everything in memory goes into the new file.
            cache_.MarkAllPending();
            // The writer owns db_ and batch_ again after this call, so return without reaching the
            // code below that reads them.
            HandOver(true);
            return;
        case Batch::Outcome::Lost:
            cache_.Repend(b.changes);
            FallBackToMemory(b.why);
            return;
    }
    // After the re-pending: the file's values go under every write not yet committed. A file
    // that could not be read back leaves memory as it is (a load replaces every clean value).
    if (b.reread) cache_.Load(std::move(b.reloaded));
    // After Unavailable the database is closed and this becomes false, but reopenable_ still lets
    // the next commit try the file.
    persistent_ = db_.IsOpen();
}

}  // namespace bd
