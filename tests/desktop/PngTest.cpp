/*
 * Exercises WritePng and ReadPng on real files in the temp directory. One test writes a computed
 * image and expects the same bytes back, and the others check that a failed write or read returns
 * false, with err filled in for two of the writes. Files that a test creates are removed at its
 * end, so a test that stops early on an ASSERT can leave one behind.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/desktop/render/Screenshot.h"

namespace bd {
namespace {
using namespace gl;

std::string TempPath(const char* name) {
    // The process id keeps two test runs on one machine from writing to the same file.
    return (std::filesystem::temp_directory_path() /
            (std::string("baydrive_") + std::to_string(::getpid()) + "_" + name))
        .string();
}

TEST(Png, WriteReadRoundTrip) {
    const int w = 37, h = 21;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y * 11);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 3);
            // Alpha runs from 255 down to 219, so a writer that dropped it or forced it opaque
            // would fail the comparison.
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    }
    std::string path = TempPath("roundtrip.png");
    std::string err;
    ASSERT_TRUE(WritePng(path, w, h, px, &err)) << err;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    int rw = 0, rh = 0;
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(ReadPng(path, &rw, &rh, &back, &err)) << err;
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_EQ(back, px);
    std::filesystem::remove(path);
}

TEST(Png, FailuresAreReported) {
    std::vector<std::uint8_t> px(4 * 4 * 4, 128);
    std::string err;
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", 4, 4, px, &err));
    EXPECT_NE(err, "");
    // An 8x8 image needs 256 bytes, and px holds 64.
    EXPECT_FALSE(WritePng(TempPath("small.png"), 8, 8, px, &err));  // too few pixels
    int w, h;
    std::vector<std::uint8_t> back;
    EXPECT_FALSE(ReadPng(TempPath("missing.png"), &w, &h, &back, &err));
}

TEST(Png, WhatIsNoRegularFileIsNotReplaced) {
    // `--screenshot /dev/full` used to rename a PNG over the device.
    std::vector<std::uint8_t> px(4 * 4 * 4, 128);
    std::string fifo = TempPath("fifo.png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string err;
    EXPECT_FALSE(WritePng(fifo, 4, 4, px, &err));
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    // The FIFO must still be there: a write that goes through a rename would have put a regular
    // file in its place.
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
    std::filesystem::remove(fifo);
}

}  // namespace
}  // namespace bd
