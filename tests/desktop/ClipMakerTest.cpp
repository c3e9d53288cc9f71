#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "platform/desktop/audio/ClipMaker.h"
#include "platform/desktop/audio/SoundClip.h"

namespace bd {
namespace {

using namespace std::chrono_literals;

std::shared_ptr<const SoundClip> Named(const char* name) {
    auto c = std::make_shared<SoundClip>();
    c->name = name;
    return c;
}

// A job that holds the maker's thread until the test lets it go.
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    ClipMaker::Make Job(const char* name, std::atomic<int>& runs) {
        return [this, name, &runs, opened = opened] {
            opened.wait();
            ++runs;
            return Named(name);
        };
    }
};

// The frame that asks goes on at once; the clip is there to take once it is made, and a clip
// asked for again while it is being made (or made and not taken) is made only once.
TEST(ClipMaker, AskReturnsAtOnceAndEachClipIsMadeOnce) {
    ClipMaker maker;
    Gate gate;
    std::atomic<int> runs{0};
    maker.Ask("Rain", gate.Job("Rain", runs));
    maker.Ask("Rain", gate.Job("Rain", runs));
    EXPECT_TRUE(maker.Making("Rain"));
    EXPECT_FALSE(maker.Making("Hum"));
    EXPECT_TRUE(maker.TakeFinished().empty()) << "nothing is finished while the job is held";

    gate.open.set_value();
    maker.WaitFor("Rain");
    maker.Ask("Rain", gate.Job("Rain", runs));  // finished and not yet taken
    auto finished = maker.TakeFinished();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].first, "Rain");
    ASSERT_TRUE(finished[0].second);
    EXPECT_EQ(finished[0].second->name, "Rain");
    EXPECT_EQ(runs.load(), 1);
    EXPECT_FALSE(maker.Making("Rain"));
}

// Jobs are made one at a time in the order asked for.
TEST(ClipMaker, JobsFinishInTheOrderAsked) {
    ClipMaker maker;
    Gate gate;
    std::atomic<int> runs{0};
    for (const char* name : {"Hum", "Traffic", "Outdoors"}) maker.Ask(name, gate.Job(name, runs));
    gate.open.set_value();
    maker.WaitFor("Outdoors");
    std::vector<std::string> order;
    for (auto& [name, clip] : maker.TakeFinished()) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"Hum", "Traffic", "Outdoors"}));
}

// Quitting while a clip is being made: the maker waits for that one job only, the queued
// ones never run, and nothing is left running after it.
TEST(ClipMaker, DestroyedWhileMakingWaitsForTheJobInHandAndDropsTheQueue) {
    std::atomic<int> runs{0};
    std::atomic<bool> started{false};
    {
        ClipMaker maker;
        maker.Ask("Rain", [&] {
            started = true;
            std::this_thread::sleep_for(30ms);
            ++runs;
            return Named("Rain");
        });
        maker.Ask("Hum", [&] {
            ++runs;
            return Named("Hum");
        });
        for (int i = 0; i < 2000 && !started; ++i) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(started);
    }
    EXPECT_EQ(runs.load(), 1);
}

// A job that throws (out of memory) finishes with no clip instead of ending the game, and the
// clip can be asked for again.
TEST(ClipMaker, AJobThatFailsFinishesWithoutAClip) {
    ClipMaker maker;
    maker.Ask("Rain", []() -> std::shared_ptr<const SoundClip> { throw std::bad_alloc(); });
    maker.WaitFor("Rain");
    auto finished = maker.TakeFinished();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].second, nullptr);
    EXPECT_FALSE(maker.Making("Rain"));
    std::atomic<int> runs{0};
    maker.Ask("Rain", [&] {
        ++runs;
        return Named("Rain");
    });
    maker.WaitFor("Rain");
    EXPECT_EQ(runs.load(), 1);
}

// A bed made on the maker's thread is the very clip the generator makes on the game's thread.
TEST(SoundLibrary, ABedMadeAsideIsTheGeneratorsClip) {
    for (const char* bed : {"Hum", "Traffic", "Outdoors", "Rain"}) {
        SCOPED_TRACE(bed);
        SoundLibrary lib(44100);
        EXPECT_EQ(lib.Ready(bed), nullptr) << "not made before it is asked for";
        std::shared_ptr<const SoundClip> asked = lib.Request(bed);
        for (int i = 0; i < 5000 && !asked; ++i) {
            std::this_thread::sleep_for(1ms);
            asked = lib.Request(bed);
        }
        ASSERT_TRUE(asked);
        EXPECT_FALSE(lib.Making(bed));
        SoundLibrary here(44100);
        std::shared_ptr<const SoundClip> made = here.Get(bed);
        EXPECT_EQ(asked->sampleRate, 44100);
        EXPECT_EQ(asked->samples, made->samples);
        EXPECT_EQ(lib.Get(bed), asked) << "kept once made";
    }
}

// Get while the maker has the bed waits for that job instead of making a second copy.
TEST(SoundLibrary, GetWhileABedIsBeingMadeTakesThatBed) {
    SoundLibrary lib(48000);
    EXPECT_EQ(lib.Request("Rain"), nullptr);
    EXPECT_TRUE(lib.Making("Rain"));
    std::shared_ptr<const SoundClip> got = lib.Get("Rain");
    ASSERT_TRUE(got);
    EXPECT_FALSE(lib.Making("Rain"));
    EXPECT_EQ(lib.Request("Rain"), got);
    EXPECT_EQ(lib.Request("Nope"), nullptr);
    EXPECT_FALSE(lib.Making("Nope"));
}

}  // namespace
}  // namespace bd
