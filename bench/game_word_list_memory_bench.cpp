// What the game process holds for the loaded default word list: resident
// memory after the load less before it, the list loaded on a thread of its
// own as the game's dictionary loads it. Beside it the same load without
// giving the build's freed memory back, as the loader did before. Each
// figure is one load in a fresh thread; run one at a time for clean
// figures (--benchmark_filter=AsTheGame, then =WithoutReturning).

#include <fstream>
#include <memory>
#include <thread>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/packaged_default_list.h"
#include "board/dictionaries/word_list_file.h"

namespace {

using namespace lexiburst;

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

template <typename Load>
void Measure(benchmark::State& state, Load load) {
    double held = 0;
    double structure = 0;
    std::unique_ptr<WordList> kept;
    for (auto _ : state) {
        const double before = ResidentBytes();
        std::thread loader([&] { kept = load(); });
        loader.join();
        held = ResidentBytes() - before;
        structure = static_cast<double>(kept->MemoryBytes());
        benchmark::DoNotOptimize(kept.get());
    }
    state.counters["held_MB"] = held / (1024.0 * 1024.0);
    state.counters["structure_MB"] = structure / (1024.0 * 1024.0);
}

void BM_DefaultListHeldAsTheGameLoadsIt(benchmark::State& state) {
    Measure(state, [] { return std::move(WordListFile::LoadDefaultWordList(bench::DefaultListPath()).words); });
}
BENCHMARK(BM_DefaultListHeldAsTheGameLoadsIt)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DefaultListHeldWithoutReturningFreedMemory(benchmark::State& state) {
    Measure(state, [] { return std::move(bench::LoadPackagedList(bench::DefaultListPath()).words); });
}
BENCHMARK(BM_DefaultListHeldWithoutReturningFreedMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
