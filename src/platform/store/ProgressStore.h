#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bd {

class Log;

// The game's persistent key-value store. Every value lives in memory, so reads
// and writes cost no I/O; writes are remembered as pending and committed to an SQLite database
// (table kv) by SaveStore, by Tick once the oldest pending write is flushInterval seconds old,
// and by the destructor. Main thread only.
class ProgressStore {
  public:
    ProgressStore();   // in memory only until Open
    ~ProgressStore();  // commits pending writes

    ProgressStore(const ProgressStore&) = delete;
    ProgressStore& operator=(const ProgressStore&) = delete;

    // Opens or creates the database. A file that cannot be opened or read as our database is
    // moved aside (name + ".corrupt-<YYYYmmdd-HHMMSS>", local time), an error line goes to
    // stderr (and the log if given) and a fresh database starts. If the folder cannot be written
    // the store keeps working in memory (values of a readable existing file are still loaded)
    // and says so once on stderr. Returns false in both fallback cases, true otherwise.
    // Writes made before Open stay and are committed on top of the file's values.
    bool Open(const std::filesystem::path& file, Log* log = nullptr);

    std::int32_t ReadInt(std::string_view key, std::int32_t def = 0) const;
    void WriteInt(std::string_view key, std::int32_t v);
    float ReadFloat(std::string_view key, float def = 0.f) const;
    void WriteFloat(std::string_view key, float v);
    std::string ReadText(std::string_view key, std::string_view def = {}) const;
    void WriteText(std::string_view key, std::string_view v);

    // Commits every pending write in one transaction, durable at once. A failure (disk full,
    // folder gone) is reported once on stderr; the values stay in memory and pending.
    void SaveStore();
    // Removes every key (durably at the next commit); later reads return defaults.
    void EraseAll();
    // `realSeconds` is the real time now, in seconds on a steadily rising clock (the engine passes
    // its real time since start-up, once a frame). A write is stamped with the time of the last
    // Tick before it; Tick commits when the oldest pending write is at least flushInterval
    // seconds old. A clock that goes back restarts the wait from the new time.
    void Tick(double realSeconds);
    double flushInterval = 2.0;

    // Keys written or erased since the last commit (an EraseAll not yet committed counts one).
    std::size_t PendingCount() const;
    bool Persistent() const { return db_ != nullptr; }
    std::vector<std::string> Keys() const;  // sorted, for tests and debugging
    const std::filesystem::path& File() const { return file_; }

  private:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Map = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, Hash, std::equal_to<>>;

    enum class OpenResult { Ok, NotOurs, Unwritable };

    void Write(std::string_view key, Value v);
    void MarkDirty(std::string_view key);
    bool Commit();
    bool FileStillThere() const;
    bool Reattach();
    OpenResult OpenDatabase(std::string& why);
    bool LoadReadOnly(std::string& why);
    int LoadRows(sqlite3* db, std::string& why);  // an SQLite result code
    bool Prepare(std::string& why);
    void Close();
    bool MoveAside(std::string& movedTo, std::string& why);
    void Report(const std::string& line) const;
    void FallBackToMemory(const std::string& why);

    Map values_;
    KeySet dirty_;
    bool erasePending_ = false;
    double clock_ = 0.0;         // the latest Tick argument
    double pendingSince_ = 0.0;  // clock_ at the oldest pending write (or the last failed try)

    std::filesystem::path file_;
    Log* log_ = nullptr;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    dev_t fileDev_ = 0;
    ino_t fileIno_ = 0;
    bool memoryReported_ = false;
    bool commitFailureReported_ = false;
};

}  // namespace bd
