/*
 * Checks how addresses are handed to the desktop through xdg-open. Open records every address,
 * refuses those that could be taken for an option or hold control characters, and starts the
 * opener for the rest unless launch is off. Started openers count as running until Reap collects
 * them. The tests steer which opener is found by changing PATH, so no real browser is started.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/services/Links.h"
#include "platform/store/TempDir.h"
#include "support/ScopedEnv.h"

namespace bd {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnv;
using test::TempDir;

TEST(Links, RecordsWithoutLaunching) {
    Links links;
    links.launch = false;
    EXPECT_TRUE(links.Open("market://details?id=com.baydrive.game"));
    EXPECT_TRUE(links.Open("market://details?id="));  // an empty identifier still opens
    EXPECT_TRUE(links.Open("https://baydrive.example/privacy"));
    EXPECT_EQ(links.Opened(), (std::vector<std::string>{
                                  "market://details?id=com.baydrive.game",
                                  "market://details?id=", "https://baydrive.example/privacy"}));
    EXPECT_TRUE(links.Refused().empty());
    EXPECT_EQ(links.Running(), 0u);
}

TEST(Links, RefusesAddressesThatCouldBeMisread) {
    Links links;  // launch stays on: refused ones must not reach xdg-open at all
    // The explicit length keeps the NUL and the x behind it in the string.
    const std::vector<std::string> bad = {
        "", "-h", "--help", "a\nb", "tab\there", std::string("nul\0x", 5), "del\x7f", "\x1b[31m"};
    testing::internal::CaptureStderr();
    for (const auto& url : bad) EXPECT_FALSE(links.Open(url)) << url;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(links.Opened(), bad);  // every address asked for is recorded
    EXPECT_EQ(links.Refused(), bad);
    EXPECT_EQ(links.Running(), 0u);
    // Spaces and shell characters are allowed because the address is passed as an argument and no
    // shell reads it; bytes above 0x7f pass as well.
    EXPECT_TRUE(Links::Acceptable("https://x.example/a b?c=d&e;f|g$(h)"));
    EXPECT_TRUE(Links::Acceptable("market://details?id=caf\xc3\xa9"));
}

TEST(Links, MissingOpenerDoesNotThrow) {
    TempDir empty;
    // PATH holds only an empty folder, so the opener cannot be found.
    ScopedEnv path("PATH", empty.Path().string());
    Links links;
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(links.Open("https://baydrive.example/privacy"));
    EXPECT_NO_THROW(links.Open("https://social.example/baydrive"));
    std::string err = testing::internal::GetCapturedStderr();
    // Two failed launches, one line of output.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(links.Opened().size(), 2u);
    EXPECT_EQ(links.Running(), 0u);
}

// A stand-in xdg-open records its arguments: the address arrives as one argument, untouched
// by any shell, and the finished opener is reaped.
TEST(Links, StartsXdgOpenWithTheAddressAsOneArgument) {
    TempDir bin;
    const fs::path out = bin / "args.txt";
    const fs::path script = bin / "xdg-open";
    // The script writes under another name and renames at the end, so once args.txt exists it is
    // complete.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$BD_LINKS_OUT.tmp\"\n"
                             "mv \"$BD_LINKS_OUT.tmp\" \"$BD_LINKS_OUT\"\n";
    fs::permissions(script, fs::perms::owner_all);
    ScopedEnv path("PATH", bin.Path().string() + ":/usr/bin:/bin");
    ScopedEnv target("BD_LINKS_OUT", out.string());

    Links links;
    const std::string url = "https://x.example/a b?c=1&d=$(touch pwned);e|f";
    EXPECT_TRUE(links.Open(url));
    // Waits for both the output and the end of the child, for up to 2000 * 5 ms = 10 s. Reap has
    // to be called for the running count to fall.
    for (int i = 0; i < 2000 && (!fs::exists(out) || links.Reap() > 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(fs::exists(out));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    // A shell would have run the touch and left this file in the working directory.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_EQ(links.Running(), 0u);
}

}  // namespace
}  // namespace bd
