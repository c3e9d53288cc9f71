/*
 * Chooses the folder for the game's data and tries to create it. ResolveDataDir takes the first
 * usable source and passes the path to CreatePrivateDirectories, which walks up to the nearest
 * existing folder and then creates downwards from there.
 */
#include "platform/store/DataDir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace bd {

namespace fs = std::filesystem;

bool CreatePrivateDirectories(const fs::path& dir, std::error_code& ec) {
    ec.clear();
    if (dir.empty()) return true;
    fs::path abs = dir.lexically_normal();
    // Collect the missing tail of the path, then create it outermost first.
    std::vector<fs::path> missing;
    fs::path p = abs;
    while (!p.empty()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                ec = std::make_error_code(std::errc::not_a_directory);
                return false;
            }
            break;
        }
        // Only a missing component can be created; another error, such as no permission to look,
        // ends the walk.
        if (errno != ENOENT) {
            ec = std::error_code(errno, std::generic_category());
            return false;
        }
        missing.push_back(p);
        fs::path parent = p.parent_path();
        // The root is its own parent, so without this the loop would not end.
        if (parent == p) break;
        p = parent;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // "a/b/" collects "a/b/", "a/b" and "a"; the first has no file name and would only repeat
        // the second.
        if (it->filename().empty()) continue;  // trailing separator
        // EEXIST is accepted because another process may have created the folder since the stat
        // above.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            ec = std::error_code(errno, std::generic_category());
            return false;
        }
    }
    return true;
}

fs::path ResolveDataDir(const std::optional<fs::path>& cliDir) {
    fs::path dir;
    if (cliDir && !cliDir->empty()) {
        dir = *cliDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        dir = fs::path(xdg) / "baydrive";
    } else {
        fs::path home;
        if (const char* h = std::getenv("HOME"); h && h[0] != '\0') {
            home = h;
        } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
            home = pw->pw_dir;
        } else {
            home = ".";
        }
        dir = home / ".local" / "share" / "baydrive";
    }
    std::error_code ec;
    CreatePrivateDirectories(dir, ec);  // failure surfaces when the store opens
    return dir;
}

}  // namespace bd
