#pragma once

// An SQLite VFS over the default one that fails on demand as a full disk does: no write,
// truncate or shared-memory mapping succeeds (the mapping is what fails first when a WAL
// database opens on a full disk). It can also hold writes and syncs, so that a test acts while
// the store's writer is inside a commit. While alive it is the default VFS, so the store under
// test uses it without knowing.

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace bd::test {

class FailingVfs {
  public:
    FailingVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "failing";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FailingVfs() { sqlite3_vfs_unregister(&vfs_); }
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    std::atomic<bool> diskFull = false;
    // No reader can start: taking a read lock on the WAL index fails as an I/O error does.
    std::atomic<bool> failReads = false;

    // While held, every write and sync waits (on whichever thread makes it) until Release.
    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }
    // Whether a write or sync came to the hold within the time.
    bool WaitUntilHeld(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return waiting_ > 0; });
    }

  private:
    void Gate() {
        std::unique_lock lock(mutex_);
        if (!held_) return;
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_; });
        --waiting_;
    }

    struct File {
        sqlite3_file base;
        FailingVfs* owner;
        sqlite3_file* real;  // the default VFS's file, right after this struct
    };

    static FailingVfs& Of(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->owner; }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* self = static_cast<FailingVfs*>(vfs->pAppData);
        auto* f = reinterpret_cast<File*>(file);
        f->owner = self;
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        int rc = self->real_->xOpen(self->real_, name, f->real, flags, outFlags);
        if (rc != SQLITE_OK || !f->real->pMethods) {
            f->base.pMethods = nullptr;
            return rc;
        }
        self->methods_ = *f->real->pMethods;
        self->methods_.xClose = [](sqlite3_file* x) {
            int rc = Real(x)->pMethods->xClose(Real(x));
            x->pMethods = nullptr;
            return rc;
        };
        self->methods_.xRead = [](sqlite3_file* x, void* p, int n, sqlite3_int64 at) {
            return Real(x)->pMethods->xRead(Real(x), p, n, at);
        };
        self->methods_.xWrite = [](sqlite3_file* x, const void* p, int n, sqlite3_int64 at) {
            Of(x).Gate();
            if (Of(x).diskFull) return SQLITE_FULL;
            return Real(x)->pMethods->xWrite(Real(x), p, n, at);
        };
        self->methods_.xTruncate = [](sqlite3_file* x, sqlite3_int64 size) {
            if (Of(x).diskFull) return SQLITE_IOERR_TRUNCATE;
            return Real(x)->pMethods->xTruncate(Real(x), size);
        };
        self->methods_.xSync = [](sqlite3_file* x, int flags) {
            Of(x).Gate();
            return Real(x)->pMethods->xSync(Real(x), flags);
        };
        self->methods_.xFileSize = [](sqlite3_file* x, sqlite3_int64* size) {
            return Real(x)->pMethods->xFileSize(Real(x), size);
        };
        self->methods_.xLock = [](sqlite3_file* x, int l) {
            return Real(x)->pMethods->xLock(Real(x), l);
        };
        self->methods_.xUnlock = [](sqlite3_file* x, int l) {
            return Real(x)->pMethods->xUnlock(Real(x), l);
        };
        self->methods_.xCheckReservedLock = [](sqlite3_file* x, int* out) {
            return Real(x)->pMethods->xCheckReservedLock(Real(x), out);
        };
        self->methods_.xFileControl = [](sqlite3_file* x, int op, void* arg) {
            return Real(x)->pMethods->xFileControl(Real(x), op, arg);
        };
        self->methods_.xSectorSize = [](sqlite3_file* x) {
            return Real(x)->pMethods->xSectorSize(Real(x));
        };
        self->methods_.xDeviceCharacteristics = [](sqlite3_file* x) {
            return Real(x)->pMethods->xDeviceCharacteristics(Real(x));
        };
        self->methods_.xShmMap = [](sqlite3_file* x, int page, int size, int extend,
                                    void volatile** p) {
            if (Of(x).diskFull) return SQLITE_IOERR_SHMSIZE;
            return Real(x)->pMethods->xShmMap(Real(x), page, size, extend, p);
        };
        self->methods_.xShmLock = [](sqlite3_file* x, int offset, int n, int flags) {
            if (Of(x).failReads && flags == (SQLITE_SHM_LOCK | SQLITE_SHM_SHARED))
                return SQLITE_IOERR_SHMLOCK;
            return Real(x)->pMethods->xShmLock(Real(x), offset, n, flags);
        };
        self->methods_.xShmBarrier = [](sqlite3_file* x) {
            Real(x)->pMethods->xShmBarrier(Real(x));
        };
        self->methods_.xShmUnmap = [](sqlite3_file* x, int deleteFlag) {
            return Real(x)->pMethods->xShmUnmap(Real(x), deleteFlag);
        };
        // Memory-mapped reads would bypass xRead; without them every read comes through here.
        self->methods_.iVersion = 2;
        self->methods_.xFetch = nullptr;
        self->methods_.xUnfetch = nullptr;
        f->base.pMethods = &self->methods_;
        return SQLITE_OK;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int waiting_ = 0;
};

}  // namespace bd::test
