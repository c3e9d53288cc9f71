#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/StoreCache.h"
#include "platform/store/StoreFile.h"

namespace bd {

class Log;

// The game's persistent key-value store. Every value lives in memory (StoreCache), so reads
// and writes cost no I/O; writes are remembered as pending and committed to an SQLite database
// (StoreFile) by SaveStore, by Tick once the oldest pending write is flushInterval seconds old,
// and by the destructor. This class holds the policy: when to commit, and what to do and say
// when the file cannot be used. Main thread only.
class ProgressStore {
  public:
    ProgressStore();   // in memory only until Open
    ~ProgressStore();  // commits pending writes

    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Opens or creates the database. A file that SQLite reads and finds malformed, or that is not
    // ours, is moved aside (name + ".corrupt-<YYYYmmdd-HHMMSS>", local time), an error line goes
    // to stderr (and the log if given) and a fresh database starts. Any other failure (a full
    // disk, permissions, I/O, locks, a symbolic link, a folder that cannot be written) leaves the
    // file as it is: the store plays from what can be read of it, in memory, says so once on
    // stderr, and each commit tries the file again. Returns false in both fallback cases, true
    // otherwise. Writes made before Open stay and are committed on top of the file's values.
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

    // Commits every pending write in one transaction, durable at once. A failure (disk full,
    // folder gone) is reported once on stderr; the values stay in memory and pending.
    void SaveStore();
    // Removes every key (durably at the next commit); later reads return defaults.
    void EraseAll();
    // `realSeconds` is the time now, in seconds on a steadily rising clock (the engine passes a
    // clock that advances by each frame's time or the real time between ticks, whichever is
    // longer: Engine::TickStore). A write is stamped with the time of the last
    // Tick before it; Tick commits when the oldest pending write is at least flushInterval
    // seconds old. A clock that goes back restarts the wait from the new time.
    void Tick(double realSeconds);
    double flushInterval = 2.0;

    // Keys written or erased since the last commit (an EraseAll not yet committed counts one).
    std::size_t PendingCount() const { return cache_.PendingCount(); }
    bool Persistent() const { return db_.IsOpen(); }
    std::vector<std::string> Keys() const { return cache_.Keys(); }  // sorted, for tests
    const std::filesystem::path& File() const { return file_; }

  private:
    void Write(std::string_view key, StoreCache::Value v);
    // The folder checks and StoreFile::Open; loads what can be read when the file cannot be used.
    StoreFile::OpenResult OpenFile(std::string& why);
    // After an environment error: tries the file again, and says so once it works.
    bool Reopen();
    bool Commit();
    bool Reattach();
    void Report(const std::string& line) const;
    void FallBackToMemory(const std::string& why);

    StoreCache cache_;
    StoreFile db_;
    double clock_ = 0.0;         // the latest Tick argument
    double pendingSince_ = 0.0;  // clock_ at the oldest pending write (or the last failed try)

    std::filesystem::path file_;
    Log* log_ = nullptr;
    bool memoryReported_ = false;
    bool commitFailureReported_ = false;
    bool reopenable_ = false;  // in memory after an environment error: commits retry the file
};

}  // namespace bd
