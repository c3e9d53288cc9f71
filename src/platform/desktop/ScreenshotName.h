#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace bd {

// The file for a screenshot taken at `when` (local time):
// <dataDir>/screenshots/baydrive-YYYYMMDD-HHMMSS.png, with "-2", "-3", ... before the
// extension when that name is taken. Makes the data folder and its screenshots folder (mode
// 0700) when missing. Empty with `error` filled when there is no folder to write into.
std::optional<std::filesystem::path> NewScreenshotPath(const std::filesystem::path& dataDir,
                                                       std::time_t when, std::string* error);

}  // namespace bd
