#include "platform/store/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/store/SafeFile.h"

namespace bd {

namespace fs = std::filesystem;

namespace {

// 'BDP1': marks a database as a Baydrive progress store.
constexpr int kApplicationId = 0x42445031;

// The WAL is copied into the database once it holds this many pages (SQLite's default is 1,000),
// so that the WAL made ready for it (StoreFile::SizeWal) stays small.
constexpr int kCheckpointPages = 256;
// Room in the WAL for the commits between two checkpoints, and for the one that passes the mark.
constexpr long long kWalFrames = kCheckpointPages + 64;
constexpr long long kWalHeaderBytes = 32;
constexpr long long kWalFrameHeaderBytes = 24;
// The WAL is made ready only where the disk has this many times its size free.
constexpr long long kRoomFactor = 64;

constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindText = 2;

std::string ErrorText(sqlite3* db, int rc) {
    std::string s = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (s.empty()) s = sqlite3_errstr(rc);
    // What the system said ("No space left on device", "Permission denied") tells the player
    // more than "disk I/O error".
    if (int e = db ? sqlite3_system_errno(db) : 0; e != 0)
        s += std::string(" (") + std::strerror(e) + ")";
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

// The only errors that say the file's content is not a database of ours: SQLite read it and
// found it malformed, or it is no SQLite file. Every other error (I/O, a full disk, locks,
// permissions, memory) is the environment's, and never a reason to move the file aside.
bool IsContentError(int rc) {
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

}  // namespace

int StoreFile::ReadRows(sqlite3* db, StoreCache::Map& loaded, std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, tval FROM kv", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        why = ErrorText(db, rc);
        return rc;
    }
    loaded.clear();
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // Only a text key is one of ours: a blob of the same bytes would stand in for it.
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT) continue;
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
        switch (sqlite3_column_int(st, 1)) {
            case kKindInt: {
                sqlite3_int64 v = sqlite3_column_int64(st, 2);
                if (v < std::numeric_limits<std::int32_t>::min() ||
                    v > std::numeric_limits<std::int32_t>::max())
                    continue;
                loaded.insert_or_assign(std::move(key),
                                        StoreCache::Value(static_cast<std::int32_t>(v)));
                break;
            }
            case kKindFloat: {
                // SQLite stores NaN as NULL.
                float v = sqlite3_column_type(st, 3) == SQLITE_NULL
                              ? std::numeric_limits<float>::quiet_NaN()
                              : static_cast<float>(sqlite3_column_double(st, 3));
                loaded.insert_or_assign(std::move(key), StoreCache::Value(v));
                break;
            }
            case kKindText: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
                loaded.insert_or_assign(
                    std::move(key),
                    StoreCache::Value(std::string(
                        t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 4)))));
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
    return SQLITE_OK;
}

int StoreFile::LoadRows(sqlite3* db, StoreCache& cache, std::string& why) {
    StoreCache::Map loaded;
    int rc = ReadRows(db, loaded, why);
    if (rc == SQLITE_OK) cache.Load(std::move(loaded));
    return rc;
}

bool StoreFile::ReadAll(StoreCache::Map& values, std::string& why) const {
    return ReadRows(db_, values, why) == SQLITE_OK;
}

StoreFile::OpenResult StoreFile::Open(const fs::path& file, StoreCache& cache, std::string& why) {
    Close();
    file_ = file;
    std::string ignored;
    struct stat st {};
    if (::lstat(file_.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            why = "it is a symbolic link; the game does not write through links";
            LoadReadOnly(file_, cache, ignored);
            return OpenResult::Unwritable;
        }
        if (!S_ISREG(st.st_mode)) {
            why = "it is not a regular file";
            return OpenResult::NotOurs;
        }
    } else if (errno == ENOENT) {
        // Created owner-only, as the player's own; SQLite gives its journal files the same mode.
        int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
        else if (errno != EEXIST) {
            why = std::string("cannot create it: ") + std::strerror(errno);
            return OpenResult::Unwritable;
        }
    } else {
        why = std::strerror(errno);
        return OpenResult::Unwritable;
    }
    sqlite3* db = nullptr;
    // One thread at a time uses the connection (see the class), so SQLite's own locking of every
    // call is not needed.
    int rc = sqlite3_open_v2(
        file_.c_str(), &db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX,
        nullptr);
    // A malformed file is the caller's to move aside; on any other error the file stays where it
    // is, and what can still be read from it is loaded.
    auto fail = [&](int code) {
        if (why.empty()) why = ErrorText(db, code);
        sqlite3_close(db);
        if (IsContentError(code)) return OpenResult::NotOurs;
        LoadReadOnly(file_, cache, ignored);
        return OpenResult::Unwritable;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 1000);
    if (sqlite3_db_readonly(db, "main") == 1) {
        why = "the file is write-protected";
        return fail(SQLITE_READONLY);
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
    long long pageSize = 0;
    walBytes_ = 0;
    if (mode == "wal") {
        const std::string checkpoint =
            "PRAGMA wal_autocheckpoint = " + std::to_string(kCheckpointPages);
        if ((rc = Exec(db, checkpoint.c_str(), why)) != SQLITE_OK) return fail(rc);
        if ((rc = QueryInt(db, "PRAGMA page_size", pageSize, why)) != SQLITE_OK) return fail(rc);
        walBytes_ = kWalHeaderBytes + kWalFrames * (kWalFrameHeaderBytes + pageSize);
    }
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
    if ((rc = LoadRows(db, cache, why)) != SQLITE_OK) return fail(rc);

    db_ = db;
    if ((rc = Prepare(why)) != SQLITE_OK) {
        db_ = nullptr;
        return fail(rc);
    }
    if (::stat(file_.c_str(), &st) == 0) {
        fileDev_ = st.st_dev;
        fileIno_ = st.st_ino;
    }
    return OpenResult::Ok;
}

bool StoreFile::LoadReadOnly(const fs::path& file, StoreCache& cache, std::string& why) {
    if (!Exists(file)) return false;
    auto tryOpen = [&](const std::string& name, int flags) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (rc == SQLITE_OK) rc = LoadRows(db, cache, why);
        if (rc != SQLITE_OK && why.empty()) why = ErrorText(db, rc);
        sqlite3_close(db);
        return rc == SQLITE_OK;
    };
    if (tryOpen(file.string(), SQLITE_OPEN_READONLY)) return true;
    // A WAL database in a folder we cannot write to cannot get its shared-memory file: read the
    // main file as it is (without the WAL's newest commits, if a WAL was left behind).
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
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

int StoreFile::Prepare(std::string& why) {
    const char* upsert =
        "INSERT INTO kv(key, kind, ival, fval, tval) VALUES(?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
        "fval = excluded.fval, tval = excluded.tval";
    int rc = sqlite3_prepare_v3(db_, upsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "DELETE FROM kv", -1, SQLITE_PREPARE_PERSISTENT, &removeAll_,
                                nullptr);
    // Prepared once, like the rest: a commit of a few keys is quick enough that parsing these
    // each time shows.
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin_,
                                nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit_, nullptr);
    if (rc != SQLITE_OK) {
        why = ErrorText(db_, rc);
        Finalize();
    }
    return rc;
}

void StoreFile::Finalize() {
    for (sqlite3_stmt** st : {&upsert_, &removeAll_, &begin_, &commit_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
}

void StoreFile::Close() {
    Finalize();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool StoreFile::MoveAside(const fs::path& file, std::string& movedTo, std::string& why) {
    std::string target;
    if (!RenameAside(file, ".corrupt-" + FileTimeStamp(), target, why)) return false;
    // The journal files belong to the moved database: they must not be replayed into a new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::string from = file.string() + suffix;
        if (Exists(from)) ::rename(from.c_str(), (target + suffix).c_str());
    }
    movedTo = target;
    return true;
}

void StoreFile::SizeWal() const {
    const std::string wal = file_.string() + "-wal";
    const int fd = ::open(wal.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    // Zeros after the last frame: SQLite reads a WAL up to the first frame that does not check
    // out, so they are never taken for frames, and nothing of a frame is touched.
    // Never on a disk that is nearly full: the space is the progress's before it is speed.
    struct statvfs disk {};
    const bool roomy =
        ::fstatvfs(fd, &disk) == 0 &&
        static_cast<long long>(disk.f_bavail) * static_cast<long long>(disk.f_frsize) >=
            kRoomFactor * walBytes_;
    struct stat st {};
    if (roomy && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < walBytes_) {
        static const char zeros[64 * 1024] = {};
        bool ok = true;
        for (off_t at = st.st_size; ok && at < walBytes_;) {
            const auto n = static_cast<std::size_t>(
                std::min<long long>(static_cast<long long>(sizeof zeros), walBytes_ - at));
            const ssize_t wrote = ::pwrite(fd, zeros, n, at);
            ok = wrote > 0;
            at += ok ? wrote : 0;
        }
        if (ok) ::fdatasync(fd);
    }
    ::close(fd);
}

bool StoreFile::StillThere() const {
    struct stat st {};
    return ::stat(file_.c_str(), &st) == 0 && st.st_dev == fileDev_ && st.st_ino == fileIno_;
}

bool StoreFile::Write(const StoreCache::Changes& changes, std::string& why) {
    // Every statement is reset right after its step, so a failure has only the transaction left
    // to roll back.
    auto failed = [&](int rc) {
        if (why.empty()) why = ErrorText(db_, rc);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };

    int rc = sqlite3_step(begin_);
    sqlite3_reset(begin_);
    if (rc != SQLITE_DONE) return failed(rc);
    if (walBytes_ > 0) {
        SizeWal();  // once: under the write lock just taken, no other writer adds frames
        walBytes_ = 0;
    }
    if (changes.erase) {
        rc = sqlite3_step(removeAll_);
        sqlite3_reset(removeAll_);
        if (rc != SQLITE_DONE) return failed(rc);
    }
    sqlite3_stmt* st = upsert_;
    for (const auto& [key, v] : changes.values) {
        sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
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
        rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) return failed(rc);
    }
    rc = sqlite3_step(commit_);
    sqlite3_reset(commit_);
    if (rc != SQLITE_DONE) return failed(rc);

    return true;
}

}  // namespace bd
