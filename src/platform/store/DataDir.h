#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace bd {

// The data folder: `cliDir` (--data-dir) when given, else $XDG_DATA_HOME/baydrive (when the
// variable is set to an absolute path), else ~/.local/share/baydrive ($HOME, else the password
// database's home). Missing folders on the way are created with mode 0700; an existing folder is
// left as it is. Creation failures are not reported here: the store's Open reports them.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& cliDir);

// Creates `dir` and every missing parent with mode 0700 (existing ones untouched).
// Returns false with `ec` set when a component cannot be created or is not a folder.
bool CreatePrivateDirectories(const std::filesystem::path& dir, std::error_code& ec);

}  // namespace bd
