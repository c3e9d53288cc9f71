// Progress store speed: reads and writes on a 10,000-key store (also the first write of a key
// after a commit, and what the memory's state does to it), what a background save and Tick cost
// the game's thread (the hand-over to the writer), a durable commit (SaveStore) after 1 and after
// 1,000 changed keys, and opening a 10,000-key database.
// The database lives in a fresh folder under $TMPDIR (or /tmp), removed at the end.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/ProgressStore.h"
#include "platform/store/StoreFile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using BenchDir = bd::bench::TempFolder;

constexpr int kKeys = 10000;

// Key names shaped like the game's (formed keys with a number).
const std::vector<std::string>& KeyNames() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        k.reserve(kKeys);
        const char* stems[] = {"CarColorCaliperR", "Star", "Minutes", "Pos", "Car"};
        for (int i = 0; i < kKeys; ++i) k.push_back(stems[i % 5] + std::to_string(i));
        return k;
    }();
    return keys;
}

void Fill(bd::ProgressStore& store) {
    const auto& keys = KeyNames();
    for (int i = 0; i < kKeys; ++i) store.WriteInt(keys[static_cast<std::size_t>(i)], i);
}

// Opens the store in `dir` with every key written and saved.
void OpenFilled(bd::ProgressStore& store, const BenchDir& dir) {
    store.Open(dir.File("progress.db"));
    Fill(store);
    store.SaveStore();
}

// A store opened in a fresh folder with every key written and saved.
struct FilledStore {
    BenchDir dir;
    bd::ProgressStore store;
    FilledStore() { OpenFilled(store, dir); }
};

// A stride through the keys that touches them in a scattered order.
std::size_t Next(std::size_t i) { return (i + 7919) % kKeys; }

// A walk through the keys in that order, with a value for each that it does not hold yet.
struct Changes {
    std::size_t at = 0;
    std::int32_t value = kKeys;
    // Calls write(key, value) `count` times, going on where the last call stopped.
    template <class Write>
    void Make(std::size_t count, Write write) {
        const auto& keys = KeyNames();
        for (std::size_t n = 0; n < count; ++n) {
            write(keys[at], ++value);
            at = Next(at);
        }
    }
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Picks a background commit up as the game's frames do: ticking, never sleeping, until the
// writer is done. False when it failed (or took over 10 s).
bool TickUntilCommitted(bd::ProgressStore& store) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store.PendingCount() != 0) {
        if (std::chrono::steady_clock::now() > until) return false;
        store.Tick(0);
    }
    return true;
}

void BM_ReadInt(benchmark::State& state) {
    FilledStore filled;
    bd::ProgressStore& store = filled.store;
    const auto& keys = KeyNames();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.ReadInt(keys[i]));
        i = Next(i);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadInt);

void BM_ReadIntMissing(benchmark::State& state) {
    bd::ProgressStore store;
    Fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(store.ReadInt("NoSuchKey", 7));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadIntMissing);

void BM_WriteInt(benchmark::State& state) {
    FilledStore filled;
    bd::ProgressStore& store = filled.store;
    const auto& keys = KeyNames();
    std::size_t i = 0;
    std::int32_t v = kKeys;
    for (auto _ : state) {
        store.WriteInt(keys[i], ++v);  // a changed value: recorded as pending
        i = Next(i);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pending"] = static_cast<double>(store.PendingCount());
}
BENCHMARK(BM_WriteInt);

// The first write of a key after a commit (not pending yet): each round writes `keys` keys once,
// in BM_WriteInt's order, timed; then, untimed, hands them to the writer and picks the commit up
// as the game does, ticking each frame (sleep:0), or waits in Flush, where the thread sleeps
// until the writer is done (sleep:1).
void BM_WriteIntAfterCommit(benchmark::State& state) {
    const auto perRound = static_cast<std::size_t>(state.range(0));
    const bool sleep = state.range(1) != 0;
    FilledStore filled;
    bd::ProgressStore& store = filled.store;
    Changes changes;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        changes.Make(perRound,
                     [&](const std::string& key, std::int32_t v) { store.WriteInt(key, v); });
        const double round = Seconds(std::chrono::steady_clock::now() - t0);
        seconds += round;
        state.SetIterationTime(round);
        store.SaveInBackground();
        if (!(sleep ? store.Flush() : TickUntilCommitted(store)))
            state.SkipWithError("the commit failed");
    }
    state.counters["ns_per_write"] =
        seconds * 1e9 / (static_cast<double>(state.iterations()) * static_cast<double>(perRound));
}
// A set number of rounds: the commits, untimed, cost far more than the timed writes.
BENCHMARK(BM_WriteIntAfterCommit)
    ->ArgsProduct({{100}, {0, 1}})
    ->ArgNames({"keys", "sleep"})
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteIntAfterCommit)
    ->ArgsProduct({{kKeys}, {0, 1}})
    ->ArgNames({"keys", "sleep"})
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same first writes in the store's memory alone, no file and no thread: every key written
// once in BM_WriteInt's order, timed, then taken as a commit takes them. What comes between two
// rounds, untimed, is all that differs: nothing (pause:0); the thread sleeps 4 ms (pause:1), as
// it does in Flush; it spins 4 ms (pause:2); or another thread sweeps 8 MiB of memory while this
// one spins, as the writer's SQLite work runs beside the game's thread (pause:3).
void BM_StoreCacheFirstWrite(benchmark::State& state) {
    const auto pause = state.range(0);
    bd::StoreCache cache;
    bd::StoreCache::Changes taken;
    Changes changes;
    const auto write = [&](const std::string& key, std::int32_t v) { cache.Write(key, v); };
    changes.Make(kKeys, write);
    cache.TakePending(taken);
    std::vector<char> sweep(pause == 3 ? 8u << 20 : 0u);
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        changes.Make(kKeys, write);
        const double round = Seconds(std::chrono::steady_clock::now() - t0);
        seconds += round;
        state.SetIterationTime(round);
        cache.TakePending(taken);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(4);
        if (pause == 1) std::this_thread::sleep_until(until);
        if (pause == 2) {
            while (std::chrono::steady_clock::now() < until) {
            }
        }
        if (pause == 3) {
            std::atomic<bool> swept{false};
            std::thread other([&] {
                for (std::size_t k = 0; k < sweep.size(); k += 64) ++sweep[k];
                benchmark::DoNotOptimize(sweep.data());
                swept.store(true, std::memory_order_release);
            });
            while (!swept.load(std::memory_order_acquire)) {
            }
            other.join();
        }
    }
    state.counters["ns_per_write"] =
        seconds * 1e9 / (static_cast<double>(state.iterations()) * kKeys);
}
BENCHMARK(BM_StoreCacheFirstWrite)
    ->DenseRange(0, 3)
    ->ArgName("pause")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// What a commit costs the game's thread: SaveInBackground, or a Tick whose interval is up
// (range(1) 1), with a few pending keys copies them, hands them to the writer and returns. The
// writer's work is waited for untimed.
void BM_HandOver(benchmark::State& state) {
    const auto changed = static_cast<std::size_t>(state.range(0));
    const bool byTick = state.range(1) != 0;
    FilledStore filled;
    bd::ProgressStore& store = filled.store;
    Changes changes;
    const auto write = [&](const std::string& key, std::int32_t v) { store.WriteInt(key, v); };
    double clock = 0;
    store.Tick(clock);
    std::vector<double> took;
    for (auto _ : state) {
        changes.Make(changed, write);
        clock += 3;  // past the interval
        const auto t0 = std::chrono::steady_clock::now();
        if (byTick)
            store.Tick(clock);
        else
            store.SaveInBackground();
        const auto t1 = std::chrono::steady_clock::now();
        const double seconds = Seconds(t1 - t0);
        state.SetIterationTime(seconds);
        took.push_back(seconds);
        if (!store.Flush()) state.SkipWithError("the commit failed");
    }
    std::sort(took.begin(), took.end());
    if (!took.empty()) {
        state.counters["p99_us"] = took[took.size() * 99 / 100] * 1e6;
        state.counters["max_us"] = took.back() * 1e6;
    }
}
BENCHMARK(BM_HandOver)
    ->ArgsProduct({{3, 20}, {0, 1}})
    ->ArgNames({"keys", "tick"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A durable commit as a whole: SaveStore returns once it is on disk.
void BM_SaveStore(benchmark::State& state) {
    const auto changed = static_cast<std::size_t>(state.range(0));
    FilledStore filled;
    bd::ProgressStore& store = filled.store;
    Changes changes;
    for (auto _ : state) {
        state.PauseTiming();
        changes.Make(changed,
                     [&](const std::string& key, std::int32_t v) { store.WriteInt(key, v); });
        state.ResumeTiming();
        store.SaveStore();  // one durable transaction, on the writer
    }
    state.counters["keys/commit"] = static_cast<double>(changed);
}
BENCHMARK(BM_SaveStore)->Arg(1)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A commit of a few keys beside the least a durable write can cost on the same disk: one byte
// written with fdatasync, each timed in turn in every iteration so that both meet the same load.
// `commit(v)` makes a commit of 3 keys with values from v. Goal: at most 1.3 times the byte.
template <class Commit>
void CommitBesideFdatasync(benchmark::State& state, const BenchDir& dir, Commit commit) {
    const int fd = ::open(dir.File("byte").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        state.SkipWithError("cannot make the byte's file");
        return;
    }
    std::int32_t v = kKeys;
    double committing = 0, byte = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!commit(v += 3)) state.SkipWithError("the commit failed");
        const auto t1 = std::chrono::steady_clock::now();
        const char c = static_cast<char>(v);
        const bool wrote = ::pwrite(fd, &c, 1, 0) == 1 && ::fdatasync(fd) == 0;
        const auto t2 = std::chrono::steady_clock::now();
        if (!wrote) state.SkipWithError("the byte's write failed");
        committing += Seconds(t1 - t0);
        byte += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    ::close(fd);
    const double n = static_cast<double>(state.iterations());
    state.counters["commit_us"] = committing * 1e6 / n;
    state.counters["byte_fdatasync_us"] = byte * 1e6 / n;
    state.counters["ratio"] = byte > 0 ? committing / byte : 0;
}

// The commit as the store's writer makes it: the check that the file is still in place and the
// durable transaction.
void BM_CommitBesideFdatasync(benchmark::State& state) {
    BenchDir dir;
    {
        bd::ProgressStore store;
        OpenFilled(store, dir);
    }
    bd::StoreFile file;
    bd::StoreCache loaded;
    std::string why;
    if (file.Open(dir.File("progress.db"), loaded, why) != bd::StoreFile::OpenResult::Ok) {
        state.SkipWithError(why.c_str());
        return;
    }
    const auto& keys = KeyNames();
    bd::StoreCache::Changes changes;
    for (std::size_t k = 0; k < 3; ++k) changes.values.emplace_back(keys[k], 0);
    CommitBesideFdatasync(state, dir, [&](std::int32_t v) {
        for (auto& change : changes.values) change.second = ++v;
        return file.StillThere() && file.Write(changes, why);
    });
}
BENCHMARK(BM_CommitBesideFdatasync)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same commit as the game's thread sees it, from the hand-over until Flush returns: the
// hand-over, the writer's commit and the wake-up of the waiting thread.
void BM_SaveAndFlushBesideFdatasync(benchmark::State& state) {
    FilledStore filled;
    bd::ProgressStore& store = filled.store;
    const auto& keys = KeyNames();
    CommitBesideFdatasync(state, filled.dir, [&](std::int32_t v) {
        for (std::size_t k = 0; k < 3; ++k) store.WriteInt(keys[k], ++v);
        store.SaveInBackground();
        return store.Flush();
    });
}
BENCHMARK(BM_SaveAndFlushBesideFdatasync)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Open10k(benchmark::State& state) {
    BenchDir dir;
    const fs::path file = dir.File("progress.db");
    {
        bd::ProgressStore store;
        OpenFilled(store, dir);
    }
    for (auto _ : state) {
        bd::ProgressStore store;
        store.Open(file);
        benchmark::DoNotOptimize(store.ReadInt(KeyNames().back()));
    }
    {
        bd::ProgressStore store;
        store.Open(file);
        state.counters["keys"] = static_cast<double>(store.Keys().size());
    }
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_Open10k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
