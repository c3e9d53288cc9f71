#include "platform/store/ProgressStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

#include "platform/Log.h"
#include "platform/store/DataDir.h"

namespace bd {

namespace fs = std::filesystem;

namespace {

// 'BDP1': marks a database as a Baydrive progress store.
constexpr int kApplicationId = 0x42445031;

constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindText = 2;

std::string ErrorText(sqlite3* db, int rc) {
    std::string s = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (s.empty()) s = sqlite3_errstr(rc);
    return s;
}

int Exec(sqlite3* db, const char* sql, std::string& why) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) why = ErrorText(db, rc);
    return rc;
}

// Runs a constant statement that yields one row and returns its first column as text.
int QueryText(sqlite3* db, const char* sql, std::string& out, std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out.assign(t ? reinterpret_cast<const char*>(t) : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) why = ErrorText(db, rc);
    sqlite3_finalize(st);
    return rc;
}

int QueryInt(sqlite3* db, const char* sql, long long& out, std::string& why) {
    std::string text;
    int rc = QueryText(db, sql, text, why);
    if (rc == SQLITE_OK) out = std::strtoll(text.c_str(), nullptr, 10);
    return rc;
}

// Errors that say nothing about the file's content: never a reason to move the file aside.
bool IsEnvironmentError(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_NOMEM:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

}  // namespace

ProgressStore::ProgressStore() = default;

ProgressStore::~ProgressStore() {
    Commit();
    Close();
}

bool ProgressStore::Open(const fs::path& file, Log* log) {
    if (db_) {
        Commit();
        Close();
    }
    file_ = file;
    log_ = log;
    memoryReported_ = false;
    commitFailureReported_ = false;

    fs::path dir = file_.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    if (!CreatePrivateDirectories(dir, ec)) {
        FallBackToMemory("cannot create the folder: " + ec.message());
        return false;
    }
    // Can we create files here? (Asked directly: permission bits say nothing for root or for a
    // read-only mount.)
    fs::path probe = dir / (".progress-probe-" + std::to_string(::getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::string why = std::strerror(errno);
        std::string ignored;
        LoadReadOnly(ignored);  // keep the progress we can still read
        FallBackToMemory("the folder is not writable: " + why);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());

    std::string why;
    OpenResult r = OpenDatabase(why);
    if (r == OpenResult::Ok) return true;
    if (r == OpenResult::Unwritable) {
        FallBackToMemory(why);
        return false;
    }
    std::string movedTo, moveWhy;
    if (!MoveAside(movedTo, moveWhy)) {
        Report("progress store: " + file_.string() + " cannot be read as a progress database (" +
               why + ") and cannot be moved aside (" + moveWhy + ")");
        FallBackToMemory("the unreadable file could not be moved aside");
        return false;
    }
    Report("progress store: error: " + file_.string() + " cannot be read as a progress database (" +
           why + "); moved it to " + movedTo + " and starting from defaults");
    r = OpenDatabase(why);
    if (r != OpenResult::Ok) FallBackToMemory(why);
    return false;
}

ProgressStore::OpenResult ProgressStore::OpenDatabase(std::string& why) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        if (why.empty()) why = ErrorText(db, code);
        sqlite3_close(db);
        return IsEnvironmentError(code) ? OpenResult::Unwritable : OpenResult::NotOurs;
    };
    if (rc != SQLITE_OK) {
        why = ErrorText(db, rc);
        sqlite3_close(db);
        return OpenResult::NotOurs;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 1000);
    if (sqlite3_db_readonly(db, "main") == 1) {
        why = "the file is write-protected";
        std::string ignored;
        sqlite3_close(db);
        LoadReadOnly(ignored);
        return OpenResult::Unwritable;
    }

    std::string check;
    if ((rc = QueryText(db, "PRAGMA quick_check(1)", check, why)) != SQLITE_OK) return fail(rc);
    if (check != "ok") {
        why = "integrity check failed: " + check;
        return fail(SQLITE_CORRUPT);
    }
    long long appId = 0, tables = 0;
    if ((rc = QueryInt(db, "PRAGMA application_id", appId, why)) != SQLITE_OK) return fail(rc);
    if ((rc = QueryInt(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", tables,
                       why)) != SQLITE_OK)
        return fail(rc);
    sqlite3_stmt* probe = nullptr;
    bool hasKv = sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, tval FROM kv", -1, &probe,
                                    nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (appId == kApplicationId) {
        if (!hasKv) {
            why = "its kv table is missing or malformed";
            return fail(SQLITE_CORRUPT);
        }
    } else if (appId == 0) {
        if (tables != 0 && !hasKv) {
            why = "it is not a Baydrive progress database";
            return fail(SQLITE_NOTADB);
        }
    } else {
        why = "it belongs to another application";
        return fail(SQLITE_NOTADB);
    }

    std::string mode;
    if ((rc = QueryText(db, "PRAGMA journal_mode = WAL", mode, why)) != SQLITE_OK) return fail(rc);
    // Commits are durable once COMMIT returns: the WAL (or the rollback journal, where WAL is not
    // available) is synced on every commit.
    if ((rc = Exec(db, "PRAGMA synchronous = FULL", why)) != SQLITE_OK) return fail(rc);
    if (!hasKv || appId != kApplicationId) {
        const std::string create =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, "
            "kind INTEGER NOT NULL, ival INTEGER, fval REAL, tval TEXT) WITHOUT ROWID;"
            "PRAGMA application_id = " +
            std::to_string(kApplicationId) + ";COMMIT;";
        if ((rc = Exec(db, create.c_str(), why)) != SQLITE_OK) {
            if (!sqlite3_get_autocommit(db))
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail(rc);
        }
    }
    if ((rc = LoadRows(db, why)) != SQLITE_OK) return fail(rc);

    db_ = db;
    if (!Prepare(why)) {
        db_ = nullptr;
        upsert_ = remove_ = removeAll_ = nullptr;
        return fail(SQLITE_CORRUPT);
    }
    struct stat st {};
    if (::stat(file_.c_str(), &st) == 0) {
        fileDev_ = st.st_dev;
        fileIno_ = st.st_ino;
    }
    return OpenResult::Ok;
}

int ProgressStore::LoadRows(sqlite3* db, std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, tval FROM kv", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        why = ErrorText(db, rc);
        return rc;
    }
    Map loaded;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
        switch (sqlite3_column_int(st, 1)) {
            case kKindInt: {
                sqlite3_int64 v = sqlite3_column_int64(st, 2);
                if (v < std::numeric_limits<std::int32_t>::min() ||
                    v > std::numeric_limits<std::int32_t>::max())
                    continue;
                loaded.insert_or_assign(std::move(key), Value(static_cast<std::int32_t>(v)));
                break;
            }
            case kKindFloat: {
                // SQLite stores NaN as NULL.
                float v = sqlite3_column_type(st, 3) == SQLITE_NULL
                              ? std::numeric_limits<float>::quiet_NaN()
                              : static_cast<float>(sqlite3_column_double(st, 3));
                loaded.insert_or_assign(std::move(key), Value(v));
                break;
            }
            case kKindText: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
                loaded.insert_or_assign(
                    std::move(key),
                    Value(std::string(t ? t : "",
                                      static_cast<std::size_t>(sqlite3_column_bytes(st, 4)))));
                break;
            }
            default:
                break;  // a kind we do not know: ignored
        }
    }
    if (rc != SQLITE_DONE) {
        why = ErrorText(db, rc);
        sqlite3_finalize(st);
        return rc;
    }
    sqlite3_finalize(st);

    // The file's values replace what an earlier Open loaded; writes still pending win.
    std::erase_if(values_, [&](const auto& kv) { return !dirty_.contains(kv.first); });
    if (!erasePending_) {
        for (auto& [k, v] : loaded) {
            if (!dirty_.contains(k)) values_.insert_or_assign(k, std::move(v));
        }
    }
    return SQLITE_OK;
}

bool ProgressStore::LoadReadOnly(std::string& why) {
    if (!Exists(file_)) return false;
    auto tryOpen = [&](const std::string& name, int flags) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (rc == SQLITE_OK) rc = LoadRows(db, why);
        if (rc != SQLITE_OK && why.empty()) why = ErrorText(db, rc);
        sqlite3_close(db);
        return rc == SQLITE_OK;
    };
    if (tryOpen(file_.string(), SQLITE_OPEN_READONLY)) return true;
    // A WAL database in a folder we cannot write to cannot get its shared-memory file: read the
    // main file as it is (without the WAL's newest commits, if a WAL was left behind).
    std::string uri = "file:";
    for (unsigned char c : file_.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri.push_back(static_cast<char>(c));
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            uri += buf;
        }
    }
    uri += "?immutable=1";
    why.clear();
    return tryOpen(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

bool ProgressStore::Prepare(std::string& why) {
    const char* upsert =
        "INSERT INTO kv(key, kind, ival, fval, tval) VALUES(?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
        "fval = excluded.fval, tval = excluded.tval";
    int rc = sqlite3_prepare_v3(db_, upsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "DELETE FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                                &remove_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "DELETE FROM kv", -1, SQLITE_PREPARE_PERSISTENT, &removeAll_,
                                nullptr);
    if (rc != SQLITE_OK) {
        why = ErrorText(db_, rc);
        sqlite3_finalize(upsert_);
        sqlite3_finalize(remove_);
        sqlite3_finalize(removeAll_);
        return false;
    }
    return true;
}

void ProgressStore::Close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(removeAll_);
    upsert_ = remove_ = removeAll_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool ProgressStore::MoveAside(std::string& movedTo, std::string& why) {
    std::string base = file_.string() + ".corrupt-" + TimeStamp();
    std::string target = base;
    for (int i = 1; Exists(target); ++i) target = base + "-" + std::to_string(i);
    if (::rename(file_.c_str(), target.c_str()) != 0) {
        why = std::strerror(errno);
        return false;
    }
    // The journal files belong to the moved database: they must not be replayed into a new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::string from = file_.string() + suffix;
        if (Exists(from)) ::rename(from.c_str(), (target + suffix).c_str());
    }
    movedTo = target;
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
    Close();
    if (memoryReported_) return;
    memoryReported_ = true;
    Report("progress store: cannot save to " + file_.string() + " (" + why +
           "); progress is kept in memory only and is lost when the game quits");
}

// --- values ---

std::int32_t ProgressStore::ReadInt(std::string_view key, std::int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : def;
}

float ProgressStore::ReadFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string ProgressStore::ReadText(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

void ProgressStore::WriteInt(std::string_view key, std::int32_t v) { Write(key, Value(v)); }
void ProgressStore::WriteFloat(std::string_view key, float v) { Write(key, Value(v)); }
void ProgressStore::WriteText(std::string_view key, std::string_view v) {
    Write(key, Value(std::string(v)));
}

void ProgressStore::Write(std::string_view key, Value v) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(v));
    } else {
        Value& cur = it->second;
        bool same =
            cur.index() == v.index() && (std::holds_alternative<float>(cur)
                                             ? SameFloat(std::get<float>(cur), std::get<float>(v))
                                             : cur == v);
        // An unchanged value needs no write unless a pending EraseAll would drop it (it cannot:
        // EraseAll empties the map, so a present key was written after it and is pending).
        if (same) return;
        cur = std::move(v);
    }
    MarkDirty(key);
}

void ProgressStore::MarkDirty(std::string_view key) {
    if (dirty_.empty() && !erasePending_) pendingSince_ = clock_;
    if (!dirty_.contains(key)) dirty_.emplace(key);
}

void ProgressStore::EraseAll() {
    if (dirty_.empty() && !erasePending_) pendingSince_ = clock_;
    values_.clear();
    dirty_.clear();
    erasePending_ = true;
}

std::size_t ProgressStore::PendingCount() const { return dirty_.size() + (erasePending_ ? 1 : 0); }

std::vector<std::string> ProgressStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& kv : values_) keys.push_back(kv.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// --- persistence ---

void ProgressStore::SaveStore() { Commit(); }

void ProgressStore::Tick(double realSeconds) {
    if (std::isnan(realSeconds)) return;
    if (realSeconds < clock_) pendingSince_ = realSeconds;  // the clock went back
    clock_ = realSeconds;
    if (PendingCount() == 0 || !db_) return;
    if (clock_ - pendingSince_ >= flushInterval) Commit();
}

bool ProgressStore::FileStillThere() const {
    struct stat st {};
    return ::stat(file_.c_str(), &st) == 0 && st.st_dev == fileDev_ && st.st_ino == fileIno_;
}

bool ProgressStore::Reattach() {
    Report("progress store: " + file_.string() +
           " was removed while the game ran; writing a new one");
    Close();
    // Everything in memory goes into the new file.
    for (const auto& kv : values_) dirty_.insert(kv.first);
    erasePending_ = true;
    std::error_code ec;
    fs::path dir = file_.parent_path();
    if (!dir.empty() && !CreatePrivateDirectories(dir, ec)) {
        FallBackToMemory("cannot create the folder again: " + ec.message());
        return false;
    }
    std::string why;
    if (OpenDatabase(why) != OpenResult::Ok) {
        FallBackToMemory(why);
        return false;
    }
    return true;
}

bool ProgressStore::Commit() {
    if (!db_) return false;
    if (PendingCount() == 0) return true;
    if (!FileStillThere() && !Reattach()) return false;

    std::string why;
    auto failed = [&](int rc) {
        if (why.empty()) why = ErrorText(db_, rc);
        sqlite3_reset(upsert_);
        sqlite3_reset(remove_);
        sqlite3_reset(removeAll_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!commitFailureReported_) {
            commitFailureReported_ = true;
            Report("progress store: saving to " + file_.string() + " failed (" + why +
                   "); progress is kept in memory and saving is retried");
        }
        pendingSince_ = clock_;  // Tick retries after another flushInterval
        return false;
    };

    int rc = Exec(db_, "BEGIN IMMEDIATE", why);
    if (rc != SQLITE_OK) return failed(rc);
    if (erasePending_) {
        rc = sqlite3_step(removeAll_);
        sqlite3_reset(removeAll_);
        if (rc != SQLITE_DONE) return failed(rc);
    }
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        sqlite3_stmt* st = it == values_.end() ? remove_ : upsert_;
        sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (it != values_.end()) {
            const Value& v = it->second;
            if (const auto* i = std::get_if<std::int32_t>(&v)) {
                sqlite3_bind_int(st, 2, kKindInt);
                sqlite3_bind_int(st, 3, *i);
                sqlite3_bind_null(st, 4);
                sqlite3_bind_null(st, 5);
            } else if (const auto* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(st, 2, kKindFloat);
                sqlite3_bind_null(st, 3);
                sqlite3_bind_double(st, 4, static_cast<double>(*f));
                sqlite3_bind_null(st, 5);
            } else {
                const auto& t = std::get<std::string>(v);
                sqlite3_bind_int(st, 2, kKindText);
                sqlite3_bind_null(st, 3);
                sqlite3_bind_null(st, 4);
                sqlite3_bind_text64(st, 5, t.data(), t.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) return failed(rc);
    }
    rc = Exec(db_, "COMMIT", why);
    if (rc != SQLITE_OK) return failed(rc);

    dirty_.clear();
    erasePending_ = false;
    commitFailureReported_ = false;
    return true;
}

}  // namespace bd
