/*
 * Replaces small files as a whole, reads them up to a size limit, and renames files out of the
 * way. New content takes the target's name only after it has been synced under a temporary one,
 * and reading checks the opened descriptor before taking any bytes. The functions share no state,
 * and system call failures come back as errno's text in `why`.
 */
#include "platform/store/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace bd {

namespace fs = std::filesystem;

namespace {

// Call this before any other system call, which could overwrite errno.
std::string Errno() { return std::strerror(errno); }

// write may accept only part of the data: if it takes 4 of 10 bytes, the loop goes on with the
// other 6. A return of 0 counts as failure, so the loop cannot spin without progress.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const fs::path& file, std::string_view bytes, mode_t mode,
                         std::string& why) {
    struct stat st {};
    // lstat looks at a link itself, where stat would describe its target. A missing file fails the
    // call and passes on to be created.
    if (::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = S_ISLNK(st.st_mode) ? "it is a symbolic link; the game does not write through links"
                                  : "it is not a regular file";
        return false;
    }
    fs::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    // Beside the target, because rename cannot cross file systems.
    std::string name = file.string() + ".tmp-XXXXXX";
    // mkostemp replaces the X characters in place, so it needs a writable buffer that ends in a
    // NUL.
    std::vector<char> temp(name.begin(), name.end());
    temp.push_back('\0');
    // mkstemp creates the file exclusively (never through a link left at that name), mode 0600.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        why = "cannot create a file beside it: " + Errno();
        return false;
    }
    auto fail = [&](const std::string& what) {
        // The message is built first, since close and unlink may change errno.
        why = what + ": " + Errno();
        if (fd >= 0) ::close(fd);
        ::unlink(temp.data());
        return false;
    };
    // fchmod sets the exact mode, whatever the process's umask is.
    if (::fchmod(fd, mode) != 0) return fail("cannot set its permissions");
    if (!WriteAll(fd, bytes)) return fail("cannot write it");
    // Synced before the rename; otherwise a crash could leave the final name on a file whose data
    // never reached the disk.
    if (::fsync(fd) != 0) return fail("cannot sync it");
    int closed = ::close(fd);
    // Keeps fail from closing the same descriptor number a second time.
    fd = -1;
    if (closed != 0) return fail("cannot write it");
    if (::rename(temp.data(), file.c_str()) != 0) return fail("cannot replace it");
    // The rename itself is durable once the folder is synced.
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

ReadResult ReadSmallFile(const fs::path& file, std::size_t maxBytes, std::string& out,
                         std::string& why) {
    // Filled again only on Ok, so every other result leaves `out` empty.
    out.clear();
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        why = Errno();
        return ReadResult::Failed;
    }
    struct stat st {};
    // Asks about the open descriptor, so the file checked is the file read, even if the path is
    // replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        why = Errno();
        ::close(fd);
        return ReadResult::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::NotRegular;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return ReadResult::TooLarge;
    }
    // The size may change while we read: never take in more than the limit.
    std::string buf(maxBytes + 1, '\0');
    // The buffer has one byte more than the limit to tell a full file from an oversized one. With
    // maxBytes at 4, a file of 4 bytes ends with got at 4, while a fifth byte makes it 5 and gives
    // TooLarge.
    std::size_t got = 0;
    for (;;) {
        ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = Errno();
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
        if (got > maxBytes) {
            ::close(fd);
            return ReadResult::TooLarge;
        }
    }
    ::close(fd);
    buf.resize(got);
    out = std::move(buf);
    return ReadResult::Ok;
}

std::string FileTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool RenameAside(const fs::path& file, const std::string& suffix, std::string& movedTo,
                 std::string& why) {
    const std::string base = file.string() + suffix;
    std::string target = base;
    struct stat st {};
    // rename would silently replace an existing target, so a free name is sought first; lstat also
    // counts a dangling link as taken. Each number is added to base, giving "-1", then "-2", not
    // "-1-2".
    for (int i = 1; ::lstat(target.c_str(), &st) == 0; ++i) target = base + "-" + std::to_string(i);
    if (::rename(file.c_str(), target.c_str()) != 0) {
        why = Errno();
        return false;
    }
    movedTo = target;
    return true;
}

}  // namespace bd
