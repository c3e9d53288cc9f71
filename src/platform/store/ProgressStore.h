#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreCache.h"
#include "platform/store/StoreFile.h"
#include "platform/store/StoreWriter.h"

namespace bd {

class Log;

// The game's persistent key-value store. Every value lives in memory (StoreCache), so reads
// and writes cost no I/O; writes are remembered as pending and committed to an SQLite database
// (StoreFile) by SaveStore, by Tick once the oldest pending write is flushInterval seconds old,
// and by the destructor. Commits run on the store's own writer thread (StoreWriter): a commit
// copies the pending changes, hands them over and returns, so no frame waits for the disk (only
// SaveStore, which promises the writes are on disk when it returns, waits for it); the
// writer owns the database while it writes. What became of a commit (written, failed, the file
// gone) is picked up by the next Tick, SaveStore or Flush, which report and re-pend on the
// calling thread. One commit is in flight at a time; a commit asked for meanwhile is handed
// over by the first Tick after the writer is done. This class holds the policy: when to commit,
// and what to do and say when the file cannot be used. Its operations are for one thread (the
// game's); the writer touches only the batch in flight and the database.
class ProgressStore {
  public:
    ProgressStore();   // in memory only until Open
    ~ProgressStore();  // commits pending writes and waits until they are on disk

    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Opens or creates the database. A file that SQLite reads and finds malformed, or that is not
    // ours, is moved aside (name + ".corrupt-<YYYYmmdd-HHMMSS>", local time), an error line goes
    // to stderr (and the log if given) and a fresh database starts. Any other failure (a full
    // disk, permissions, I/O, locks, a symbolic link, a folder that cannot be written) leaves the
    // file as it is: the store plays from what can be read of it, in memory, says so once on
    // stderr, and each commit tries the file again. Returns false in both fallback cases, true
    // otherwise. Writes made before Open stay and are committed on top of the file's values.
    // First commits what is pending for an earlier file, and waits for it.
    bool Open(const std::filesystem::path& file, Log* log = nullptr);

    std::int32_t ReadInt(std::string_view key, std::int32_t def = 0) const {
        return cache_.ReadInt(key, def);
    }
    void WriteInt(std::string_view key, std::int32_t v);
    float ReadFloat(std::string_view key, float def = 0.f) const {
        return cache_.ReadFloat(key, def);
    }
    void WriteFloat(std::string_view key, float v);
    std::string ReadText(std::string_view key, std::string_view def = {}) const {
        return cache_.ReadText(key, def);
    }
    void WriteText(std::string_view key, std::string_view v);

    // Commits every pending write in one transaction and returns once it is on disk (or its
    // failure is reported): the game asks for this only where a write must survive a crash at
    // once (a claimed reward, a spin's time stamp). A failure (disk full, folder gone, the file
    // replaced) is reported once on stderr; the values stay in memory and pending, and the next
    // commit tries again.
    void SaveStore();
    // The same commit, handed to the writer without waiting for it (a scene switch): the writes
    // are on disk within about a commit's time. What became of it is picked up by the next
    // Tick, SaveStore or Flush; a key written again meanwhile keeps its newer value.
    void SaveInBackground();
    // Waits until every commit asked for so far (by SaveInBackground, Tick, a scene switch) is
    // finished and picked up: then the writes it took are on disk, or its failure has been
    // reported and they are pending again. True when nothing is pending.
    bool Flush();
    // Removes every key (durably at the next commit); later reads return defaults.
    void EraseAll();
    // `realSeconds` is the time now, in seconds on a steadily rising clock (the engine passes a
    // clock that advances by each frame's time or the real time between ticks, whichever is
    // longer: Engine::TickStore). A write is stamped with the time of the last
    // Tick before it; Tick commits when the oldest pending write is at least flushInterval
    // seconds old. A clock that goes back restarts the wait from the new time. Also picks up a
    // finished commit, and hands over a SaveStore that found the writer busy.
    void Tick(double realSeconds);
    double flushInterval = 2.0;

    // Changes not known to be on disk: the keys written or erased since the last hand-over, and
    // those of a commit in flight until it is picked up (a key in both counts twice; an EraseAll
    // counts one).
    std::size_t PendingCount() const {
        return cache_.PendingCount() + (inFlight_ ? batch_.changes.Count() : 0);
    }
    // Whether the file was in use at the last commit picked up (or at Open).
    bool Persistent() const { return persistent_; }
    std::vector<std::string> Keys() const { return cache_.Keys(); }  // sorted, for tests
    const std::filesystem::path& File() const { return file_; }

  private:
    // A commit in flight: what the game's thread handed over, and what the writer made of it.
    struct Batch {
        enum class Outcome {
            Written,
            Failed,       // the transaction failed; the file stays open
            Unavailable,  // in memory after an environment error, and the file still fails
            Removed,      // the file is no longer the one opened: nothing was written
            Lost,         // a new file could not be made in place of a removed one
        };
        StoreCache::Changes changes;
        bool recreate = false;  // the file was removed: make a new one and write everything
        Outcome outcome = Outcome::Written;
        bool reopened = false;     // the file works again after an environment error
        bool reread = false;       // reloaded holds the file's values (reopened, and read back)
        StoreCache::Map reloaded;  // its values after the commit, when reread
        std::string why;
    };

    template <class V>
    void Write(std::string_view key, V&& v);
    // The folder checks and StoreFile::Open; loads into `into` what can be read when the file
    // cannot be used.
    StoreFile::OpenResult OpenFile(StoreCache& into, std::string& why);
    // Whether commits can reach the file: it is open, or it is tried again after an environment
    // error.
    bool Committable() const { return persistent_ || reopenable_; }
    // Hands the pending changes to the writer, or asks Tick to once the writer is free.
    void HandOver(bool recreate = false);
    void CommitOnWriter();  // the writer's part of a commit: batch_ and db_ only
    // Takes the outcome of a finished commit: reports, re-pends, and recreates a removed file.
    void Collect();
    void Report(const std::string& line) const;
    void FallBackToMemory(const std::string& why);

    StoreCache cache_;
    StoreFile db_;  // the writer's while a commit is in flight
    Batch batch_;   // the writer's while a commit is in flight
    bool inFlight_ = false;
    bool saveAsked_ = false;     // a commit was asked for while another was in flight
    double clock_ = 0.0;         // the latest Tick argument
    double pendingSince_ = 0.0;  // clock_ at the oldest pending write (or the last failed try)

    std::filesystem::path file_;
    Log* log_ = nullptr;
    bool persistent_ = false;
    bool memoryReported_ = false;
    bool commitFailureReported_ = false;
    bool reopenable_ = false;  // in memory after an environment error: commits retry the file
    StoreWriter writer_;       // last: its thread ends before what it uses goes
};

}  // namespace bd
