#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "platform/store/StoreCache.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bd {

// The progress store's SQLite file: table kv (key, kind, ival, fval, tval), marked as ours by
// its application id. Opening loads the rows into a cache; Write commits the cache's pending
// changes in one durable transaction. Says nothing itself: failures come back as text.
class StoreFile {
  public:
    enum class OpenResult {
        Ok,
        NotOurs,     // unreadable, damaged or another program's: a candidate to move aside
        Unwritable,  // readable at most (its values are loaded when they can be)
    };

    StoreFile() = default;
    ~StoreFile() { Close(); }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Opens or creates the database and loads its values into `cache`.
    OpenResult Open(const std::filesystem::path& file, StoreCache& cache, std::string& why);
    // Loads the values of an existing file without writing to it or beside it.
    static bool LoadReadOnly(const std::filesystem::path& file, StoreCache& cache,
                             std::string& why);
    bool IsOpen() const { return db_ != nullptr; }
    // Whether the opened file is still the one at its path (not removed or replaced).
    bool StillThere() const;
    // Commits the pending changes of `cache`; on failure rolls back and says why.
    bool Write(const StoreCache& cache, std::string& why);
    void Close();

    // Renames the file (and its journal files) to "<file>.corrupt-<YYYYmmdd-HHMMSS>", local time.
    static bool MoveAside(const std::filesystem::path& file, std::string& movedTo,
                          std::string& why);

  private:
    bool Prepare(std::string& why);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    dev_t fileDev_ = 0;
    ino_t fileIno_ = 0;
};

}  // namespace bd
