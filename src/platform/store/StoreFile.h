#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "platform/store/StoreCache.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bd {

// The progress store's SQLite file: table kv (key, kind, ival, fval, tval), marked as ours by
// its application id. Opening loads the rows into a cache; Write commits a batch of changes in one
// durable transaction. Says nothing itself: failures come back as text. Not thread-safe: one
// thread at a time uses it (the progress store's writer while a commit is in flight).
class StoreFile {
  public:
    enum class OpenResult {
        Ok,
        NotOurs,     // malformed, no SQLite file, or another program's: a candidate to move aside
        Unwritable,  // any other failure (I/O, full disk, locks, permissions, a symbolic link):
                     // the file stays as it is, and its values are loaded when they can be read
    };

    StoreFile() = default;
    ~StoreFile() { Close(); }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Opens or creates the database (created with mode 0600, never through a symbolic link) and
    // loads its values into `cache`.
    OpenResult Open(const std::filesystem::path& file, StoreCache& cache, std::string& why);
    // Loads the values of an existing file without writing to it or beside it.
    static bool LoadReadOnly(const std::filesystem::path& file, StoreCache& cache,
                             std::string& why);
    bool IsOpen() const { return db_ != nullptr; }
    // Whether the opened file is still the one at its path (not removed or replaced).
    bool StillThere() const;
    // Commits `changes` in one transaction, durable when it returns true; on failure rolls back
    // and says why.
    bool Write(const StoreCache::Changes& changes, std::string& why);
    // Every value of the open database, as LoadRows reads them.
    bool ReadAll(StoreCache::Map& values, std::string& why) const;
    void Close();

    // Reads every row of table kv of an open database into `cache` (the load behind Open; the
    // fuzz target calls it on crafted rows). Rows whose key is not text, of a kind it does not
    // know, or with a value the kind cannot hold, are skipped. An SQLite result code; `why` says
    // what failed.
    static int LoadRows(sqlite3* db, StoreCache& cache, std::string& why);
    static int ReadRows(sqlite3* db, StoreCache::Map& values, std::string& why);

    // Renames the file (and its journal files) to "<file>.corrupt-<YYYYmmdd-HHMMSS>", local time.
    static bool MoveAside(const std::filesystem::path& file, std::string& movedTo,
                          std::string& why);

  private:
    int Prepare(std::string& why);  // an SQLite result code
    void Finalize();
    // Grows the WAL to walBytes_ with zeros, so that the commits until the next checkpoint write
    // into blocks the file has: a sync that must also record a longer file and its new blocks
    // costs about twice one that does not. Made once per opening, inside the first commit; a
    // failure only leaves the speed as it was.
    void SizeWal() const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    long long walBytes_ = 0;  // the WAL's size to make in the next commit; 0 when done or no WAL
    dev_t fileDev_ = 0;
    ino_t fileIno_ = 0;
};

}  // namespace bd
