#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <thread>

#include "platform/Log.h"
#include "platform/store/FailingVfs.h"
#include "platform/store/ProgressStore.h"
#include "platform/store/TempDir.h"

namespace bd {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

std::size_t CountOccurrences(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (auto pos = text.find(needle); pos != std::string::npos;
         pos = text.find(needle, pos + needle.size()))
        ++n;
    return n;
}

std::vector<fs::path> CorruptCopies(const fs::path& dir) {
    std::vector<fs::path> out;
    static const std::regex pattern(R"(progress\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    for (const auto& e : fs::directory_iterator(dir)) {
        if (std::regex_match(e.path().filename().string(), pattern)) out.push_back(e.path());
    }
    return out;
}

// A data folder of the test's own and the progress file's place in it.
class StoreFolder : public testing::Test {
  protected:
    // Writes with a store of its own, as an earlier run of the game did; it quits at the end
    // (the destructor commits).
    void Seed(const fs::path& at, const std::function<void(ProgressStore&)>& writes) const {
        ProgressStore earlier;
        ASSERT_TRUE(earlier.Open(at));
        writes(earlier);
    }
    void Seed(const std::function<void(ProgressStore&)>& writes) const { Seed(file, writes); }
    // What the next start reads from the file: -1 for a missing key, -2 when it does not open.
    int StoredInt(const std::string& key, const fs::path& at) const {
        ProgressStore reader;
        return reader.Open(at) ? reader.ReadInt(key, -1) : -2;
    }
    int StoredInt(const std::string& key) const { return StoredInt(key, file); }

    TempDir dir;
    const fs::path file = dir / "progress.db";
};

// A store for the test to open on the folder's file.
class ProgressStoreOnDisk : public StoreFolder {
  protected:
    ProgressStore store;
};

// The same, with every SQLite file going through the test VFS, which fills the disk or holds the
// store's writer inside a commit when the test says so.
class ProgressStoreWriter : public StoreFolder {
  protected:
    void TearDown() override { vfs.Release(); }  // a test that failed while holding ends
    // Hands a commit over and returns once the writer waits inside it (false when it never came).
    bool CommitInFlight(ProgressStore& s) {
        vfs.Hold();
        s.SaveInBackground();
        return vfs.WaitUntilHeld();
    }

    test::FailingVfs vfs;
    ProgressStore store;  // after the VFS: it closes its file before the VFS goes
};

TEST(ProgressStore, MissingKeysReadAsDefaults) {
    ProgressStore store;
    EXPECT_EQ(store.ReadInt("LevelNum"), 0);
    EXPECT_EQ(store.ReadInt("_COINS_", 10000), 10000);
    EXPECT_EQ(store.ReadInt("SPIN_TICKETS", 2), 2);
    EXPECT_EQ(store.ReadFloat("TraveledKilometers"), 0.f);
    EXPECT_EQ(store.ReadFloat("x", 1.5f), 1.5f);
    EXPECT_EQ(store.ReadText("Nickname"), "");
    EXPECT_EQ(store.ReadText("TIMER_KEY", "now"), "now");
    EXPECT_FALSE(store.Persistent());
    EXPECT_EQ(store.PendingCount(), 0u);
}

TEST(ProgressStore, AKeyOfAnotherKindReadsAsTheDefault) {
    ProgressStore store;
    store.WriteInt("Car3", 3);
    EXPECT_EQ(store.ReadInt("Car3"), 3);
    EXPECT_EQ(store.ReadFloat("Car3", 7.f), 7.f);
    EXPECT_EQ(store.ReadText("Car3", "d"), "d");

    store.WriteFloat("0bodyred", 0.25f);
    EXPECT_EQ(store.ReadFloat("0bodyred"), 0.25f);
    EXPECT_EQ(store.ReadInt("0bodyred", -1), -1);

    store.WriteText("Nickname", "Ann");
    EXPECT_EQ(store.ReadText("Nickname"), "Ann");
    EXPECT_EQ(store.ReadInt("Nickname"), 0);

    // A later write of another kind replaces the value and its kind.
    store.WriteText("Car3", "three");
    EXPECT_EQ(store.ReadInt("Car3"), 0);
    EXPECT_EQ(store.ReadText("Car3"), "three");
}

TEST(ProgressStore, KeysAreComparedExactly) {
    ProgressStore store;
    store.WriteInt("colorGrading", 3);
    EXPECT_EQ(store.ReadInt("colorGrading"), 3);
    EXPECT_EQ(store.ReadInt("ColorGrading"), 0);
    EXPECT_EQ(store.ReadInt("colorgrading"), 0);
    EXPECT_EQ(store.ReadInt("colorGrading "), 0);
    store.WriteInt("12RimSize", 5);
    store.WriteInt("CarColorCaliperR12", 200);
    EXPECT_EQ(store.ReadInt("12RimSize", 3), 5);
    EXPECT_EQ(store.ReadInt("1RimSize", 3), 3);
    EXPECT_EQ(store.ReadInt("CarColorCaliperR1"), 0);
    EXPECT_EQ(store.Keys(),
              (std::vector<std::string>{"12RimSize", "CarColorCaliperR12", "colorGrading"}));
}

TEST_F(ProgressStoreOnDisk, EraseAllRemovesEveryKey) {
    ASSERT_TRUE(store.Open(file));
    store.WriteInt("Car0", 3);
    store.WriteFloat("TraveledKilometers", 12.5f);
    store.WriteText("Nickname", "Ann");
    store.SaveStore();
    store.EraseAll();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_EQ(store.ReadInt("Car0"), 0);
    EXPECT_EQ(store.ReadText("Nickname", "none"), "none");
    EXPECT_EQ(store.PendingCount(), 1u);
    store.WriteInt("FirstRun", 3);  // written after the erase: kept
    store.SaveInBackground();
    EXPECT_EQ(store.PendingCount(), 2u);  // in flight until picked up
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.PendingCount(), 0u);

    ProgressStore again;
    ASSERT_TRUE(again.Open(file));
    EXPECT_EQ(again.Keys(), std::vector<std::string>{"FirstRun"});
    EXPECT_EQ(again.ReadInt("FirstRun"), 3);
    EXPECT_EQ(again.ReadInt("Car0"), 0);
}

TEST_F(ProgressStoreOnDisk, ValuesSurviveReopen) {
    const std::string withNul("a\0b", 3);
    Seed([&](ProgressStore& s) {
        EXPECT_TRUE(s.Persistent());
        s.WriteInt("Max", std::numeric_limits<std::int32_t>::max());
        s.WriteInt("Min", std::numeric_limits<std::int32_t>::min());
        s.WriteInt("Zero", 0);
        s.WriteFloat("Pi", 3.14159274f);
        s.WriteFloat("Tiny", std::numeric_limits<float>::denorm_min());
        s.WriteFloat("NegInf", -std::numeric_limits<float>::infinity());
        s.WriteFloat("NaN", std::numeric_limits<float>::quiet_NaN());
        s.WriteText("Quote", "it's \"quoted\"; DROP TABLE kv; --");
        s.WriteText("Utf8", "Fahrer \xc3\xbc \xf0\x9f\x9a\x97");
        s.WriteText("Empty", "");
        s.WriteText("Nul", withNul);
        s.WriteInt("", 42);
        s.WriteInt("key'); DROP TABLE kv; --", 7);
    });  // the destructor commits
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.ReadInt("Max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.ReadInt("Min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.ReadInt("Zero", 5), 0);
    EXPECT_EQ(store.ReadFloat("Pi"), 3.14159274f);
    EXPECT_EQ(store.ReadFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.ReadFloat("NegInf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store.ReadFloat("NaN")));
    EXPECT_EQ(store.ReadText("Quote"), "it's \"quoted\"; DROP TABLE kv; --");
    EXPECT_EQ(store.ReadText("Utf8"), "Fahrer \xc3\xbc \xf0\x9f\x9a\x97");
    EXPECT_EQ(store.ReadText("Empty", "x"), "");
    EXPECT_EQ(store.ReadText("Nul"), withNul);
    EXPECT_EQ(store.ReadInt(""), 42);
    EXPECT_EQ(store.ReadInt("key'); DROP TABLE kv; --"), 7);
    EXPECT_EQ(store.Keys().size(), 13u);
    EXPECT_EQ(store.PendingCount(), 0u);
}

TEST_F(ProgressStoreOnDisk, OverwritesAndKindChangesPersist) {
    Seed([](ProgressStore& s) {
        s.WriteInt("LevelNum", 1);
        s.SaveInBackground();
        s.WriteInt("LevelNum", s.ReadInt("LevelNum") + 1);
        s.WriteInt("K", 1);
        s.SaveInBackground();
        s.WriteText("K", "text now");
        s.SaveInBackground();
    });
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.ReadInt("LevelNum"), 2);
    EXPECT_EQ(store.ReadInt("K", -1), -1);
    EXPECT_EQ(store.ReadText("K"), "text now");
}

TEST_F(ProgressStoreOnDisk, WritesBeforeOpenAreKeptOnTopOfTheFile) {
    Seed([](ProgressStore& s) {
        s.WriteInt("A", 1);
        s.WriteInt("B", 1);
    });
    store.WriteInt("B", 2);
    store.WriteInt("C", 2);
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.ReadInt("A"), 1);
    EXPECT_EQ(store.ReadInt("B"), 2);
    EXPECT_EQ(store.ReadInt("C"), 2);
    EXPECT_EQ(store.PendingCount(), 2u);
}

TEST_F(ProgressStoreOnDisk, UnchangedWritesAreNotPending) {
    ASSERT_TRUE(store.Open(file));
    store.WriteInt("Coins", 100);
    store.SaveStore();
    store.WriteInt("Coins", 100);
    EXPECT_EQ(store.PendingCount(), 0u);
    store.WriteFloat("Coins", 100.f);  // another kind: a change
    EXPECT_EQ(store.PendingCount(), 1u);
}

// SaveStore is durable when it returns: a process killed right after it loses nothing.
TEST_F(ProgressStoreOnDisk, SaveStoreSurvivesSigkill) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (!store.Open(file)) _exit(2);
        store.WriteInt("MY_REWARD_KEY", 250);
        store.WriteFloat("TraveledKilometers", 42.5f);
        store.WriteText("TIMER_KEY", "2024-05-01 12:00:00");
        store.SaveStore();
        store.WriteInt("NotSaved", 1);  // pending only: lost with the process
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.ReadInt("MY_REWARD_KEY"), 250);
    EXPECT_EQ(store.ReadFloat("TraveledKilometers"), 42.5f);
    EXPECT_EQ(store.ReadText("TIMER_KEY"), "2024-05-01 12:00:00");
    EXPECT_EQ(store.ReadInt("NotSaved", -1), -1);
}

TEST_F(ProgressStoreOnDisk, GarbageFileIsMovedAsideAndPlayStartsFromDefaults) {
    const std::string garbage =
        "this is not a database, just some bytes\n" + std::string(5000, 'x');
    WriteFile(file, garbage);
    Log log;
    testing::internal::CaptureStderr();
    bool ok = store.Open(file, &log);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    EXPECT_TRUE(store.Persistent());  // a fresh database has started
    EXPECT_NE(err.find("cannot be read as a progress database"), std::string::npos) << err;
    EXPECT_NE(err.find(file.string()), std::string::npos) << err;
    EXPECT_EQ(CountOccurrences(err, "\n"), 1u) << err;
    EXPECT_EQ(log.Since(0).size(), 1u);

    auto copies = CorruptCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), garbage);  // nothing overwritten
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_EQ(store.ReadInt("Car0"), 0);

    store.WriteInt("Car0", 3);
    store.SaveStore();
    EXPECT_EQ(StoredInt("Car0"), 3);
}

TEST_F(ProgressStoreOnDisk, DamagedDatabaseIsMovedAside) {
    Seed([](ProgressStore& s) {
        for (int i = 0; i < 2000; ++i) s.WriteInt("Key" + std::to_string(i), i);
    });
    // Scribble over the middle of the file, keeping the header valid.
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 + 100);
        std::string junk(3 * 4096, '\xA5');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Open(file));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("moved it to"), std::string::npos) << err;
    EXPECT_EQ(CountOccurrences(err, "\n"), 1u) << err;
    EXPECT_EQ(CorruptCopies(dir.Path()).size(), 1u);
    EXPECT_EQ(store.ReadInt("Key5", -1), -1);
    EXPECT_TRUE(store.Persistent());
}

TEST_F(ProgressStoreOnDisk, ForeignSqliteDatabaseIsMovedAside) {
    // Another program's database: a valid SQLite file, but not ours.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE t(a); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Open(file));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("not a Baydrive progress database"), std::string::npos) << err;
    EXPECT_EQ(CorruptCopies(dir.Path()).size(), 1u);
    EXPECT_TRUE(store.Persistent());
}

TEST_F(ProgressStoreOnDisk, WrongKindsInTheFileAreIgnored) {
    Seed([](ProgressStore& s) { s.WriteInt("Good", 1); });
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO kv VALUES('Odd', 9, 1, NULL, NULL);"
                           "INSERT INTO kv VALUES('Huge', 0, 99999999999, NULL, NULL);"
                           // A blob key of the same bytes as 'Good' (found by the fuzz target).
                           "INSERT INTO kv VALUES(X'476F6F64', 0, 7, NULL, NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_TRUE(store.Open(file));
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"Good"});
    EXPECT_EQ(store.ReadInt("Good"), 1);
}

TEST_F(ProgressStoreOnDisk, FolderInPlaceOfTheFileIsMovedAside) {
    fs::create_directory(file);
    WriteFile(file / "inside.txt", "keep me");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Open(file));
    testing::internal::GetCapturedStderr();
    auto copies = CorruptCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0] / "inside.txt"), "keep me");
    EXPECT_TRUE(store.Persistent());
}

TEST_F(ProgressStoreOnDisk, SecondCorruptionGetsItsOwnName) {
    for (int round = 0; round < 2; ++round) {
        WriteFile(file, "garbage " + std::to_string(round) + std::string(600, 'z'));
        ProgressStore opened;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(opened.Open(file));
        testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(CorruptCopies(dir.Path()).size(), 2u);
}

TEST_F(ProgressStoreOnDisk, UnwritableFolderKeepsWorkingInMemory) {
    WriteFile(dir / "plainfile", "x");
    // A folder below a regular file can never be created, not even by root.
    const fs::path below = dir / "plainfile" / "baydrive" / "progress.db";
    Log log;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Open(below, &log));
    store.WriteInt("Car0", 3);
    store.SaveInBackground();
    store.WriteText("Nickname", "Ann");
    store.SaveInBackground();
    store.Tick(10.0);
    store.Tick(20.0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.Persistent());
    EXPECT_EQ(CountOccurrences(err, "\n"), 1u) << err;
    EXPECT_NE(err.find("in memory"), std::string::npos) << err;
    EXPECT_EQ(store.ReadInt("Car0"), 3);
    EXPECT_EQ(store.ReadText("Nickname"), "Ann");
    EXPECT_TRUE(log.Contains(err.substr(0, err.size() - 1)));
}

// Root passes permission bits by its capabilities. While alive, this thread's file checks run
// as an unprivileged user instead (Linux's filesystem identity), so that a folder's bits hold
// for root too; for any other user it does nothing.
class UnprivilegedFileChecks {
  public:
    static constexpr uid_t kNobody = 65534;
    UnprivilegedFileChecks() {
        if (geteuid() != 0) return;
        setfsgid(kNobody);
        setfsuid(kNobody);
        active_ = true;
    }
    ~UnprivilegedFileChecks() {
        if (!active_) return;
        setfsuid(0);
        setfsgid(0);
    }
    // False when the identity could not be changed.
    bool Holds() const { return !active_ || static_cast<uid_t>(setfsuid(-1)) == kNobody; }

  private:
    bool active_ = false;
};

TEST_F(ProgressStoreOnDisk, ReadOnlyFolderKeepsWorkingInMemory) {
    const fs::path sub = dir / "ro";
    fs::create_directory(sub);
    Seed(sub / "progress.db", [](ProgressStore& s) { s.WriteInt("Car0", 3); });
    // Readable and searchable by everyone, writable by no one.
    fs::permissions(dir.Path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(sub / "progress.db", fs::perms::owner_read | fs::perms::owner_write |
                                             fs::perms::group_read | fs::perms::others_read);
    fs::permissions(sub, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    testing::internal::CaptureStderr();
    bool opened = true, heldAsUser = true;
    {
        UnprivilegedFileChecks asUser;
        heldAsUser = asUser.Holds();
        if (heldAsUser) opened = store.Open(sub / "progress.db");
    }
    std::string err = testing::internal::GetCapturedStderr();
    fs::permissions(sub, fs::perms::owner_all);
    ASSERT_TRUE(heldAsUser) << "cannot check files as an unprivileged user";
    EXPECT_FALSE(opened);
    EXPECT_FALSE(store.Persistent());
    EXPECT_EQ(CountOccurrences(err, "\n"), 1u) << err;
    EXPECT_EQ(store.ReadInt("Car0"), 3);  // still read from the file
    store.WriteInt("Car1", 3);
    EXPECT_EQ(store.ReadInt("Car1"), 3);
}

TEST_F(ProgressStoreWriter, AFullDiskAtStartKeepsTheFileAndPlaysFromItsValues) {
    // On a full disk an intact WAL database fails to open with an I/O error; it used to be moved
    // aside as corrupt, and freeing space did not bring the progress back.
    Seed([](ProgressStore& s) { s.WriteInt("Coins", 1234); });
    vfs.diskFull = true;
    Log log;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Open(file, &log));
    EXPECT_EQ(store.ReadInt("Coins"), 1234);
    store.WriteInt("Coins", 99);
    store.SaveStore();
    store.Tick(10.0);
    store.Flush();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountOccurrences(err, "\n"), 1u) << err;
    EXPECT_NE(err.find("the file is kept as it is"), std::string::npos) << err;
    EXPECT_TRUE(CorruptCopies(dir.Path()).empty());
    EXPECT_EQ(store.PendingCount(), 1u);
    // Space is back: the next commit finds the file again and saves what was played.
    vfs.diskFull = false;
    testing::internal::CaptureStderr();
    store.Tick(20.0);
    store.Flush();
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "progress store: saving to " + file.string() + " works again\n");
    EXPECT_TRUE(store.Persistent());
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(StoredInt("Coins"), 99);
}

TEST_F(ProgressStoreOnDisk, AFileThePlayerCannotOpenStaysWhereItIs) {
    // Mode 000 and another user's: it used to be moved aside, and play started from nothing.
    Seed([](ProgressStore& s) { s.WriteInt("Coins", 1234); });
    fs::permissions(file, fs::perms::none);
    fs::permissions(dir.Path(), fs::perms::all);  // the folder stays the player's to write
    testing::internal::CaptureStderr();
    bool opened = true, heldAsUser = true;
    {
        UnprivilegedFileChecks asUser;
        heldAsUser = asUser.Holds();
        if (heldAsUser) {
            opened = store.Open(file);
            store.WriteInt("Coins", 5);
            store.SaveInBackground();
        }
    }
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(heldAsUser) << "cannot check files as an unprivileged user";
    EXPECT_FALSE(opened);
    EXPECT_FALSE(store.Persistent());
    EXPECT_EQ(CountOccurrences(err, "\n"), 1u) << err;
    EXPECT_NE(err.find("Permission denied"), std::string::npos) << err;
    EXPECT_TRUE(CorruptCopies(dir.Path()).empty());
    EXPECT_EQ(store.ReadInt("Coins"), 5);  // played in memory
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(StoredInt("Coins"), 1234);
}

TEST_F(ProgressStoreOnDisk, TheFileIsThePlayersAloneAndNoLinkIsWrittenThrough) {
    Seed([&](ProgressStore& s) {
        s.WriteInt("Coins", 1234);
        s.SaveInBackground();  // keeps the journal files for the check
        for (const char* name : {"progress.db", "progress.db-wal", "progress.db-shm"})
            EXPECT_EQ(fs::status(dir / name).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write)
                << name;
    });
    // A link in its place (to the player's own file elsewhere): read, never written.
    const fs::path moved = dir / "elsewhere.db";
    fs::rename(file, moved);
    fs::create_symlink(moved, file);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Open(file));
    store.WriteInt("Coins", 5);
    store.SaveInBackground();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountOccurrences(err, "\n"), 1u) << err;
    EXPECT_NE(err.find("symbolic link"), std::string::npos) << err;
    EXPECT_EQ(store.ReadInt("Coins"), 5);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_TRUE(CorruptCopies(dir.Path()).empty());
    EXPECT_EQ(StoredInt("Coins", moved), 1234);
}

// A Tick, then a wait for whatever it handed over (none when nothing was due).
void TickAndWait(ProgressStore& store, double now) {
    store.Tick(now);
    store.Flush();
}

// Tick gets the real time now (as the engine's real time since start-up).
TEST_F(ProgressStoreOnDisk, TickCommitsOnceTheOldestWriteIsOldEnough) {
    ASSERT_TRUE(store.Open(file));
    store.flushInterval = 2.0;
    store.Tick(0.0);
    store.Tick(5.0);                // nothing pending: nothing happens
    store.WriteInt("LevelNum", 1);  // stamped 5.0
    store.Tick(6.0);
    store.WriteInt("PassedLevels", 1);  // a newer write does not restart the wait
    EXPECT_EQ(store.PendingCount(), 2u);
    TickAndWait(store, 6.5);
    EXPECT_EQ(store.PendingCount(), 2u);
    EXPECT_EQ(StoredInt("LevelNum"), -1);
    TickAndWait(store, 7.0);
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(StoredInt("LevelNum"), 1);
    EXPECT_EQ(StoredInt("PassedLevels"), 1);
    // The next write waits its own interval.
    store.Tick(100.0);
    store.WriteInt("LevelNum", 2);
    TickAndWait(store, 101.9);
    EXPECT_EQ(store.PendingCount(), 1u);
    TickAndWait(store, 102.0);
    EXPECT_EQ(store.PendingCount(), 0u);
}

TEST_F(ProgressStoreOnDisk, TickPerFrameAtSixtyHertzCommitsAfterTheInterval) {
    ASSERT_TRUE(store.Open(file));
    double now = 0.0;
    int frames = 0;
    store.WriteInt("Coins", 5);
    while (store.PendingCount() > 0 && frames < 1000) {
        now += 1.0 / 60.0;
        ++frames;
        TickAndWait(store, now);
    }
    EXPECT_GE(frames, 119);
    EXPECT_LE(frames, 121);
}

TEST_F(ProgressStoreOnDisk, TickWithAClockThatGoesBackWaitsAgain) {
    ASSERT_TRUE(store.Open(file));
    store.Tick(50.0);
    store.WriteInt("Coins", 5);
    TickAndWait(store, 1.0);  // a new clock
    EXPECT_EQ(store.PendingCount(), 1u);
    TickAndWait(store, 2.5);
    EXPECT_EQ(store.PendingCount(), 1u);
    TickAndWait(store, 3.0);
    EXPECT_EQ(store.PendingCount(), 0u);
}

TEST_F(ProgressStoreOnDisk, RemovedFolderIsWrittenAgainAtTheNextCommit) {
    const fs::path data = dir / "data";
    ASSERT_TRUE(store.Open(data / "progress.db"));
    store.WriteInt("Car0", 3);
    store.WriteText("Nickname", "Ann");
    store.SaveStore();
    fs::remove_all(data);
    store.WriteInt("Car1", 3);
    testing::internal::CaptureStderr();
    store.SaveStore();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("removed"), std::string::npos) << err;
    EXPECT_TRUE(store.Persistent());
    EXPECT_EQ(store.PendingCount(), 0u);
    ProgressStore reader;
    ASSERT_TRUE(reader.Open(data / "progress.db"));
    EXPECT_EQ(reader.ReadInt("Car0"), 3);
    EXPECT_EQ(reader.ReadInt("Car1"), 3);
    EXPECT_EQ(reader.ReadText("Nickname"), "Ann");
}

TEST_F(ProgressStoreOnDisk, CommitFailureIsReportedOnceAndValuesStay) {
    const fs::path data = dir / "data";
    ASSERT_TRUE(store.Open(data / "progress.db"));
    store.WriteInt("Car0", 3);
    store.SaveStore();
    // The folder disappears and a file takes its name: nothing can be written any more.
    fs::remove_all(data);
    WriteFile(data, "in the way");
    store.WriteInt("Car1", 3);
    testing::internal::CaptureStderr();
    store.SaveStore();
    store.WriteInt("Car2", 3);
    store.SaveInBackground();
    TickAndWait(store, 100.0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.Persistent());
    EXPECT_EQ(CountOccurrences(err, "in memory"), 1u) << err;
    EXPECT_EQ(store.ReadInt("Car0"), 3);
    EXPECT_EQ(store.ReadInt("Car1"), 3);
    EXPECT_EQ(store.ReadInt("Car2"), 3);
}

TEST_F(ProgressStoreOnDisk, ReopeningAnotherFileReplacesItsValues) {
    Seed(dir / "a.db", [](ProgressStore& s) { s.WriteInt("OnlyInA", 1); });
    ASSERT_TRUE(store.Open(dir / "a.db"));
    EXPECT_EQ(store.ReadInt("OnlyInA"), 1);
    ASSERT_TRUE(store.Open(dir / "b.db"));
    EXPECT_EQ(store.ReadInt("OnlyInA"), 0);
}

// Ticks at a clock that never makes a write due, until nothing is pending (or 10 s passed).
bool TickUntilWritten(ProgressStore& store, double now) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store.PendingCount() > 0 && std::chrono::steady_clock::now() < until) {
        store.Tick(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return store.PendingCount() == 0;
}

TEST_F(ProgressStoreWriter, AFileThatWorksAgainButCannotBeReadBackKeepsWhatWasPlayed) {
    Seed([](ProgressStore& s) {
        s.WriteInt("Coins", 1234);
        s.WriteInt("Car0", 3);
    });
    vfs.diskFull = true;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Open(file));
    EXPECT_EQ(store.ReadInt("Car0"), 3);
    vfs.diskFull = false;
    store.WriteInt("Coins", 99);
    ASSERT_TRUE(CommitInFlight(store));
    vfs.failReads = true;  // the commit goes through; reading the file back after it does not
    vfs.Release();
    store.Flush();
    vfs.failReads = false;
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.Persistent());
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(store.ReadInt("Coins"), 99);
    EXPECT_EQ(store.ReadInt("Car0"), 3) << "a failed read-back must not empty the memory";
    EXPECT_EQ(StoredInt("Coins"), 99);
    EXPECT_EQ(StoredInt("Car0"), 3);
}

TEST_F(ProgressStoreWriter, WritesDuringACommitInFlightWaitForTheNextOne) {
    ASSERT_TRUE(store.Open(file));
    store.Tick(0.0);
    store.WriteInt("Coins", 1);
    store.WriteInt("Car0", 3);
    ASSERT_TRUE(CommitInFlight(store));  // SaveInBackground returned at once
    EXPECT_EQ(store.PendingCount(), 2u);
    store.WriteInt("Coins", 2);  // the commit in flight holds 1
    store.WriteInt("Car1", 3);
    EXPECT_EQ(store.ReadInt("Coins"), 2);
    EXPECT_EQ(store.PendingCount(), 4u);
    store.SaveInBackground();  // asked for while busy: handed over once the writer is done
    vfs.Release();
    // The next Tick hands the second commit over although nothing is due yet.
    EXPECT_TRUE(TickUntilWritten(store, 0.5));
    EXPECT_EQ(StoredInt("Coins"), 2);
    EXPECT_EQ(StoredInt("Car0"), 3);
    EXPECT_EQ(StoredInt("Car1"), 3);
}

TEST_F(ProgressStoreWriter, WritesAfterTheHandOverAreNotCountedAsCommitted) {
    ASSERT_TRUE(store.Open(file));
    store.WriteInt("Coins", 1);
    ASSERT_TRUE(CommitInFlight(store));
    store.WriteInt("Coins", 2);
    store.WriteInt("Car1", 3);
    vfs.Release();
    store.Flush();  // waits for the first commit only: nothing else was asked for
    EXPECT_EQ(store.PendingCount(), 2u);
    EXPECT_EQ(StoredInt("Coins"), 1);
    EXPECT_EQ(StoredInt("Car1"), -1);
}

TEST_F(ProgressStoreWriter, ABackgroundCommitThatFailsLeavesItsKeysPending) {
    ASSERT_TRUE(store.Open(file));
    store.WriteInt("Coins", 1);
    store.WriteText("Nickname", "Ann");
    store.SaveStore();
    store.WriteInt("Coins", 5);
    store.WriteInt("Car0", 3);
    vfs.diskFull = true;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(CommitInFlight(store));
    store.WriteInt("Coins", 7);  // newer than the failing commit's 5
    vfs.Release();
    store.Flush();
    store.SaveStore();  // fails again: said once only
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountOccurrences(err, "\n"), 1u) << err;
    EXPECT_NE(err.find("saving to " + file.string() + " failed"), std::string::npos) << err;
    EXPECT_TRUE(store.Persistent());
    EXPECT_EQ(store.PendingCount(), 2u);
    EXPECT_EQ(store.ReadInt("Coins"), 7);
    EXPECT_EQ(store.ReadInt("Car0"), 3);
    vfs.diskFull = false;
    EXPECT_EQ(StoredInt("Coins"), 1);
    store.SaveInBackground();
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(StoredInt("Coins"), 7);
    EXPECT_EQ(StoredInt("Car0"), 3);
    EXPECT_EQ(StoredInt("Car1"), -1);
}

TEST_F(ProgressStoreWriter, AFailedEraseIsRetriedUnderTheWritesAfterIt) {
    ASSERT_TRUE(store.Open(file));
    store.WriteInt("Car0", 3);
    store.WriteInt("Car1", 3);
    store.SaveStore();
    store.EraseAll();
    store.WriteInt("FirstRun", 1);
    vfs.diskFull = true;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(CommitInFlight(store));
    store.WriteInt("Coins", 10000);  // after the erase
    vfs.Release();
    store.Flush();
    testing::internal::GetCapturedStderr();
    vfs.diskFull = false;
    EXPECT_EQ(StoredInt("Car0"), 3);
    store.SaveInBackground();
    EXPECT_TRUE(store.Flush());
    ProgressStore reader;
    ASSERT_TRUE(reader.Open(file));
    EXPECT_EQ(reader.Keys(), (std::vector<std::string>{"Coins", "FirstRun"}));
}

TEST_F(ProgressStoreWriter, DestructionWaitsForTheCommitInFlight) {
    std::thread releaser;
    {
        ProgressStore quitting;
        ASSERT_TRUE(quitting.Open(file));
        quitting.WriteInt("Coins", 1);
        ASSERT_TRUE(CommitInFlight(quitting));
        quitting.WriteInt("Car0", 3);  // still pending: the destructor commits it too
        releaser = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            vfs.Release();
        });
    }
    releaser.join();
    EXPECT_EQ(StoredInt("Coins"), 1);
    EXPECT_EQ(StoredInt("Car0"), 3);
}

// A game killed at any moment, also in the middle of a commit: the file opens intact, with at
// least what was known to be on disk and nothing that was never written.
TEST_F(ProgressStoreOnDisk, SigkillDuringCommitsNeverCorruptsTheFile) {
    for (int delayMs : {5, 20, 60}) {
        const fs::path folder = dir / ("after-" + std::to_string(delayMs) + "ms");
        const fs::path killed = folder / "progress.db";
        int pipeFd[2];
        ASSERT_EQ(pipe(pipeFd), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipeFd[0]);
            if (!store.Open(killed)) _exit(2);
            store.flushInterval = 0.0;  // every Tick commits what is pending
            for (std::int32_t i = 1;; ++i) {
                store.WriteInt("Counter", i);
                for (int k = 0; k < 50; ++k) store.WriteInt("Key" + std::to_string(k), i);
                store.Tick(i);
                if (i % 8 == 0) {
                    store.SaveInBackground();
                    if (!store.Flush()) _exit(4);  // known on disk from here on
                    if (write(pipeFd[1], &i, sizeof i) != sizeof i) _exit(3);
                }
            }
        }
        close(pipeFd[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        std::int32_t durable = 0, got = 0;
        while (read(pipeFd[0], &got, sizeof got) == sizeof got) durable = got;
        close(pipeFd[0]);

        ProgressStore reopened;
        ASSERT_TRUE(reopened.Open(killed)) << "after " << delayMs << " ms";
        const std::int32_t counter = reopened.ReadInt("Counter");
        EXPECT_GE(counter, durable);
        // One commit holds all of its keys or none.
        for (int k = 0; k < 50; ++k)
            EXPECT_EQ(reopened.ReadInt("Key" + std::to_string(k)), counter);
        EXPECT_TRUE(CorruptCopies(folder).empty());
    }
}

}  // namespace
}  // namespace bd
