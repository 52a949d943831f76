// The invisible hand's letter search on the packaged "invisible-hand-words"
// in one word rule of 3 to 8 letters followed by the weighted random rule,
// single-threaded, as the worker runs it:
//   - all 64 cells of an 8 x 8 board with a threshold no letter reaches, so
//     every letter is tried at every cell (the one walk, and the plain
//     letter-by-letter search for comparison);
//   - a refill of the top 3 rows of an 8 x 8 board at the default -1.
// Read the medians: --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/packaged_rule_trie.h"
#include "wordgrid/letter_search/letter_search.h"
#include "wordgrid/letter_search/plain_cell_words.h"

namespace {

using namespace lexiburst;

// SplitMix64, as the game's tracked generator.
class BenchRandom : public IRandomGenerator {
public:
    explicit BenchRandom(std::uint64_t seed) : _state(seed) {}
    double NextDouble() override { return static_cast<double>(Raw() >> 11) * 0x1.0p-53; }
    int Next(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        return minInclusive + static_cast<int>(Raw() % static_cast<std::uint64_t>(maxExclusive - minInclusive));
    }

private:
    std::uint64_t Raw() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t _state;
};

const std::shared_ptr<const LetterTrie>& RuleTrie() {
    static const auto trie = bench::PackagedRuleTrie(3, 8);
    return trie;
}

// The weights of the weighted random rule's default table.
FloatLetterWeights DefaultWeights() {
    return {{'a', 150}, {'b', 30}, {'c', 30},  {'d', 50}, {'e', 150}, {'f', 25},  {'g', 50}, {'h', 25}, {'i', 100},
            {'j', 0},   {'k', 20}, {'l', 100}, {'m', 30}, {'n', 100}, {'o', 100}, {'p', 30}, {'q', 0},  {'r', 100},
            {'s', 100}, {'t', 100}, {'u', 0},  {'v', 0.01f}, {'w', 25}, {'x', 0},  {'y', 25}, {'z', 0}};
}

std::vector<LetterSearchRule> Rules() {
    LetterSearchRule words;
    words.id = "words";
    words.trie = RuleTrie();
    LetterSearchRule random;
    random.id = LetterSearchRule::WeightedRandomId;
    return {words, random};
}

// An 8 x 8 board whose first `emptyRows` rows wait for letters; the others
// hold letters drawn by the default weights.
LetterSearchGrid Board(int emptyRows, std::uint64_t seed) {
    LetterSearchGrid grid(8, 8);
    BenchRandom random(seed);
    const FloatLetterWeights weights = DefaultWeights();
    for (int i = emptyRows * 8; i < 64; ++i) grid.cells[static_cast<std::size_t>(i)].letter =
        LetterDraws::DrawFromWeights(weights, {}, random).value_or(LetterSearchCell::Empty);
    return grid;
}

void RunSearch(benchmark::State& state, int emptyRows, int threshold, bool plain) {
    LetterSearch search;
    if (plain) search.UseCellWords(PlainCellWords);
    LetterSearchSettings settings;
    settings.targetWordsThreshold = threshold;
    settings.defaultWeights = DefaultWeights();
    std::uint64_t seed = 1;
    std::size_t words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LetterSearchGrid grid = Board(emptyRows, seed);
        std::vector<LetterSearchRule> rules = Rules();
        BenchRandom random(seed++);
        state.ResumeTiming();
        const auto outcome = search.Run(grid, rules, settings, random, [] { return false; }, [](const std::string&) {});
        words += outcome ? outcome->wordsMade.size() : 0;
        benchmark::DoNotOptimize(grid.cells.data());
    }
    state.counters["words_per_run"] =
        benchmark::Counter(static_cast<double>(words) / static_cast<double>(state.iterations()));
}

void BM_FillEmpty8x8UnreachableThreshold(benchmark::State& state) { RunSearch(state, 8, 1000000, false); }
BENCHMARK(BM_FillEmpty8x8UnreachableThreshold)->Unit(benchmark::kMillisecond);

void BM_FillEmpty8x8UnreachableThresholdLetterByLetter(benchmark::State& state) {
    RunSearch(state, 8, 1000000, true);
}
BENCHMARK(BM_FillEmpty8x8UnreachableThresholdLetterByLetter)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Refill3Rows8x8DefaultThreshold(benchmark::State& state) { RunSearch(state, 3, -1, false); }
BENCHMARK(BM_Refill3Rows8x8DefaultThreshold)->Unit(benchmark::kMillisecond);

}  // namespace
