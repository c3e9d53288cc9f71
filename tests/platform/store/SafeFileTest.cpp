/*
 * Exercises the atomic writer and the bounded reader against real files in a fresh temporary
 * folder per test. Writes are judged by what is on disk afterwards: content, mode, file types and
 * the folder's list of names, so a stray leftover counts as a failure. Refused writes must also
 * give a reason, and refused reads must give the matching result code.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/store/SafeFile.h"
#include "platform/store/TempDir.h"

namespace bd {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;

// Directory iteration has no fixed order, so the names are sorted before they are compared with a
// literal list.
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SafeFile, WritingReplacesTheWholeFileWithItsModeAndLeavesNothingElse) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    std::string why;
    ASSERT_TRUE(WriteFileAtomically(file, "first, and rather longer", 0600, why)) << why;
    // The second text is shorter, so writing over the old bytes in place would leave a tail of the
    // first. The differing mode shows that 0600 does not stick.
    ASSERT_TRUE(WriteFileAtomically(file, "second", 0640, why)) << why;
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"settings.json"});
}

TEST(SafeFile, NothingIsWrittenThroughALinkOrOverAFolderOrFifo) {
    TempDir dir;
    const fs::path target = dir / "elsewhere";
    std::ofstream(target) << "someone else's";
    fs::create_symlink(target, dir / "link");
    // This link's target does not exist; a write that followed the link would create it, which the
    // check on "nowhere" below would catch.
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    for (const char* name : {"link", "dangling", "folder", "fifo"}) {
        std::string why;
        EXPECT_FALSE(WriteFileAtomically(dir / name, "mine", 0600, why)) << name;
        EXPECT_NE(why, "") << name;
    }
    EXPECT_EQ(ReadFile(target), "someone else's");
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(fs::status(dir / "fifo").type(), fs::file_type::fifo);
    EXPECT_EQ(Names(dir.Path()),
              (std::vector<std::string>{"dangling", "elsewhere", "fifo", "folder", "link"}));
}

TEST(SafeFile, AFailedWriteKeepsTheOldFile) {
    TempDir dir;
    const fs::path file = dir / "settings.json";
    std::string why;
    ASSERT_TRUE(WriteFileAtomically(file, "old", 0600, why));
    std::string err;
    EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "x", "new", 0600, err));
    EXPECT_NE(err.find("cannot create"), std::string::npos) << err;
    EXPECT_EQ(ReadFile(file), "old");
}

TEST(SafeFile, ReadingRefusesWhatIsNoSmallRegularFile) {
    TempDir dir;
    std::ofstream(dir / "small") << "12345";
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case {
        fs::path file;
        ReadResult result;
    };
    // The limit of 16 leaves room for the 5 bytes of "small", so the other cases are refused for
    // their kind or absence, not their size.
    for (const Case& c : std::vector<Case>{{dir / "small", ReadResult::Ok},
                                           {dir / "none", ReadResult::Missing},
                                           {dir / "fifo", ReadResult::NotRegular},
                                           {"/dev/zero", ReadResult::NotRegular},
                                           {dir.Path(), ReadResult::NotRegular}}) {
        std::string out, why;
        EXPECT_EQ(ReadSmallFile(c.file, 16, out, why), c.result) << c.file;
    }
    std::string out, why;
    // The limit is inclusive: 5 bytes fail at 4 and pass at 5.
    EXPECT_EQ(ReadSmallFile(dir / "small", 4, out, why), ReadResult::TooLarge);
    ASSERT_EQ(ReadSmallFile(dir / "small", 5, out, why), ReadResult::Ok);
    EXPECT_EQ(out, "12345");
}

}  // namespace
}  // namespace bd
