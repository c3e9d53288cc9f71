#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace bd {

// Reading and writing the game's own small files so that no file content can block or exhaust
// the game, and no crash, kill or full disk leaves a half-written or empty file behind.

// Replaces `file` with `bytes`: written to a new temporary file beside it (created with `mode`),
// synced, renamed over `file`, then the folder synced. An existing `file` that is not a regular
// file (a symbolic link, a folder, a device, a FIFO) is refused, so nothing is written through
// a link. On failure `file` is untouched, the temporary file is gone and `why` says what failed.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, mode_t mode,
                         std::string& why);

enum class ReadResult {
    Ok,
    Missing,     // no such file (a dangling symbolic link included)
    NotRegular,  // a folder, FIFO, device or socket: refused without blocking on it
    TooLarge,    // larger than the caller's limit: refused without reading it
    Failed,      // it exists but cannot be opened or read; `why` says why
};

// Reads a regular file of at most `maxBytes` into `out` (following a symbolic link).
ReadResult ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out,
                         std::string& why);

// The local time as "YYYYmmdd-HHMMSS", for the names of files kept aside.
std::string FileTimeStamp();

// Renames `file` to `file` + `suffix` (+ "-1", "-2" ... when that name is taken) and returns the
// new name in `movedTo`; false with `why` when the rename fails.
bool RenameAside(const std::filesystem::path& file, const std::string& suffix, std::string& movedTo,
                 std::string& why);

}  // namespace bd
