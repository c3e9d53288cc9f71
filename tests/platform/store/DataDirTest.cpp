/*
 * Checks where the saved data goes: a folder from the command line comes first, then
 * XDG_DATA_HOME, then HOME. ResolveDataDir creates what is missing for the owner only, and returns
 * the path even if that fails. CreatePrivateDirectories reports such a failure through its error
 * code.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/store/DataDir.h"
#include "platform/store/TempDir.h"
#include "support/ScopedEnv.h"

namespace bd {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::TempDir;

// Permission bits only; the zeroed struct gives 0 if the path cannot be read.
unsigned Mode(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(DataDir, CommandLineFolderWins) {
    TempDir tmp;
    ScopedEnv xdg("XDG_DATA_HOME", (tmp / "xdg").c_str());
    fs::path cli = tmp / "cli" / "deeper";
    EXPECT_EQ(ResolveDataDir(cli), cli);
    EXPECT_TRUE(fs::is_directory(cli));
    EXPECT_EQ(Mode(cli), 0700u);
    // Parents created on the way must be private too, not just the last folder.
    EXPECT_EQ(Mode(tmp / "cli"), 0700u);
    // The losing candidate must not be created either.
    EXPECT_FALSE(fs::exists(tmp / "xdg"));
}

TEST(DataDir, XdgDataHomeThenHome) {
    TempDir tmp;
    {
        ScopedEnv xdg("XDG_DATA_HOME", (tmp / "xdg").c_str());
        EXPECT_EQ(ResolveDataDir(std::nullopt), tmp / "xdg" / "baydrive");
        EXPECT_EQ(Mode(tmp / "xdg" / "baydrive"), 0700u);
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", (tmp / "home").c_str());
        fs::path want = tmp / "home" / ".local" / "share" / "baydrive";
        EXPECT_EQ(ResolveDataDir(std::nullopt), want);
        EXPECT_TRUE(fs::is_directory(want));
        EXPECT_EQ(Mode(want), 0700u);
    }
    {
        // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/path");
        ScopedEnv home("HOME", (tmp / "home2").c_str());
        EXPECT_EQ(ResolveDataDir(std::nullopt), tmp / "home2" / ".local" / "share" / "baydrive");
    }
}

TEST(DataDir, ExistingFolderIsLeftAsItIs) {
    TempDir tmp;
    fs::path dir = tmp / "mine";
    fs::create_directory(dir);
    // 0750 differs from the 0700 given to new folders, so a change of mode would show.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(ResolveDataDir(dir), dir);
    EXPECT_EQ(Mode(dir), 0750u);
}

TEST(DataDir, FailureIsLeftToTheStore) {
    TempDir tmp;
    std::ofstream(tmp / "file") << "x";
    // A folder cannot be made below a plain file, whoever runs the test.
    fs::path dir = tmp / "file" / "sub";
    EXPECT_EQ(ResolveDataDir(dir), dir);  // no throw, no folder
    std::error_code ec;
    EXPECT_FALSE(CreatePrivateDirectories(dir, ec));
    EXPECT_TRUE(ec);
}

}  // namespace
}  // namespace bd
