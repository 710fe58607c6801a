// What one preferences call costs on the game thread. A SetInt on the file store is a
// full committed transaction, so it is the number to watch (budget: under 25 µs).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/SqlitePreferencesStore.h"

namespace fs = std::filesystem;

namespace {
class ScratchFile {
public:
    ScratchFile() {
        std::string pattern = (fs::temp_directory_path() / "pd-bench-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
    }
    ~ScratchFile() {
        std::error_code ignored;
        if (!folder.empty()) fs::remove_all(folder, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    fs::path File() const { return folder / "prefs.db"; }

private:
    fs::path folder;
};

// A realistic file: a few hundred keys already saved.
std::unique_ptr<IPreferencesStore> OpenFilled(const ScratchFile& scratch) {
    auto store = SqlitePreferencesStore::Open(scratch.File());
    for (int i = 0; i < 300; ++i) store->SetInt("level-" + std::to_string(i), i);
    return store;
}

void BM_SqliteSetInt(benchmark::State& state) {
    ScratchFile scratch;
    auto store = OpenFilled(scratch);
    int value = 0;
    for (auto _ : state) store->SetInt("coins", ++value);
}

void BM_SqliteSetString(benchmark::State& state) {
    ScratchFile scratch;
    auto store = OpenFilled(scratch);
    // Alternating values: SQLite skips rewriting a row whose bytes do not change.
    const std::string names[2] = {"Player One", "Player Two"};
    int turn = 0;
    for (auto _ : state) store->SetString("name", names[++turn & 1]);
}

void BM_SqliteGetInt(benchmark::State& state) {
    ScratchFile scratch;
    auto store = OpenFilled(scratch);
    store->SetInt("coins", 250);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("coins"));
}

void BM_MemorySetInt(benchmark::State& state) {
    MemoryPreferencesStore store;
    int value = 0;
    for (auto _ : state) store.SetInt("coins", ++value);
}

void BM_MemoryGetInt(benchmark::State& state) {
    MemoryPreferencesStore store;
    store.SetInt("coins", 250);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("coins"));
}
}  // namespace

BENCHMARK(BM_SqliteSetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SqliteSetString)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SqliteGetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MemorySetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MemoryGetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
