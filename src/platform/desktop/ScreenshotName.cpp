/*
 * Builds an unused path for a screenshot from the data folder and a time, creating the folders on
 * the way but not the image. A name therefore counts as taken only once a file exists there.
 */
#include "platform/desktop/ScreenshotName.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace bd {
namespace {

namespace fs = std::filesystem;

// Screenshots may show the player's progress, so the folder is the player's alone.
bool EnsureFolder(const fs::path& dir, std::string* error) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    if (::mkdir(dir.c_str(), 0700) == 0) return true;
    *error = dir.string() + ": " + std::strerror(errno);
    return false;
}

}  // namespace

std::optional<fs::path> NewScreenshotPath(const fs::path& dataDir, std::time_t when,
                                          std::string* error) {
    if (dataDir.empty()) {
        *error = "the game has no data folder";
        return std::nullopt;
    }
    fs::path dir = dataDir / "screenshots";
    // mkdir makes one level at a time, so the data folder must come before the folder inside it.
    if (!EnsureFolder(dataDir, error) || !EnsureFolder(dir, error)) return std::nullopt;
    std::tm local{};
    char stamp[32];
    if (!localtime_r(&when, &local) ||
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local) == 0) {
        *error = "the clock's time cannot be written as a date";
        return std::nullopt;
    }
    std::string base = std::string("baydrive-") + stamp;
    std::error_code ec;
    fs::path path = dir / (base + ".png");
    // A second shot within the same second gets "-2". An error from exists reads as "not taken",
    // which ends the loop without throwing.
    for (int n = 2; fs::exists(path, ec); ++n)
        path = dir / (base + "-" + std::to_string(n) + ".png");
    return path;
}

}  // namespace bd
