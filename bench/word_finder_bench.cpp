// The word finder on seeded random boards against the packaged default
// dictionary, single-threaded, as run after every board change; and the
// finder as it stood before (bench/baseline_word_finder.h) on the same
// boards, with the ratio of the two measured in one run.
//
// The list is read from the source tree's resources (or from the file named
// by LEXIBURST_DICTIONARY_FILE).

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "wordgrid/words/word_list.h"
#include "bench/baseline_word_finder.h"
#include "bench/packaged_default_list.h"
#include "wordgrid/finder/word_finder.h"
#include "board/letters/letter_factory.h"
#include "foundation/random/tracked_random.h"

namespace {

using namespace lexiburst;

using bench::DefaultList;

// Boards drawn as the game draws its letters: the letter factory's weights
// from a seeded generator.
std::vector<WordFinderGrid> RandomBoards(int size, int count) {
    LetterFactory letters;
    letters.InitializeLetterProbabilities();
    TrackedRandom random(20261230);
    std::vector<WordFinderGrid> boards;
    for (int b = 0; b < count; ++b) {
        WordFinderGrid grid(size, size);
        for (auto& cell : grid.letters) cell = letters.GetRandomInvHandLetterData(random).letter;
        boards.push_back(std::move(grid));
    }
    return boards;
}

void BM_FindWordsInGrid(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const WordList& words = DefaultList();
    const auto boards = RandomBoards(size, 256);
    const WordFinderOptions options;
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        auto result = SearchWordsInGrid(boards[next], words.Root(), options);
        found += result->size();
        benchmark::DoNotOptimize(result);
        next = (next + 1) % boards.size();
    }
    state.counters["paths_per_board"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FindWordsInGrid)->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond);

// The packed trie as the list loads it (its shared-suffix form).
const LetterTrie& PackedDefaultList() { return *DefaultList().Packed(); }

// The packed trie as it was before the list kept only the shared-suffix
// form: one node per prefix, copied from the pointer trie.
const LetterTrie& BaselineTrie() {
    static const LetterTrie trie = *LetterTrie::TryBuild(DefaultList().Root());
    return trie;
}

// The packed trie, with the list of matches the game reads.
void BM_FindWordsInLetterTrie(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const LetterTrie& trie = PackedDefaultList();
    const auto boards = RandomBoards(size, 256);
    const WordFinderOptions options;
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        auto result = SearchWordsInGrid(boards[next], trie, options);
        found += result->size();
        benchmark::DoNotOptimize(result);
        next = (next + 1) % boards.size();
    }
    state.counters["paths_per_board"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FindWordsInLetterTrie)->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with each match's text and positions spelled out.
void BM_FindWordsInLetterTrieWithTexts(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const LetterTrie& trie = PackedDefaultList();
    const auto boards = RandomBoards(size, 256);
    const WordFinderOptions options;
    std::size_t next = 0;
    for (auto _ : state) {
        auto result = FindWordsInGrid(boards[next], trie, options);
        benchmark::DoNotOptimize(result);
        next = (next + 1) % boards.size();
    }
}
BENCHMARK(BM_FindWordsInLetterTrieWithTexts)->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The finder before, as it was measured.
void BM_BaselineFindWordsInLetterTrie(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const LetterTrie& trie = BaselineTrie();
    const auto boards = RandomBoards(size, 256);
    const WordFinderOptions options;
    std::size_t next = 0;
    for (auto _ : state) {
        auto result = bench::baseline::FindWordsInGrid(boards[next], trie, options);
        benchmark::DoNotOptimize(result);
        next = (next + 1) % boards.size();
    }
}
BENCHMARK(BM_BaselineFindWordsInLetterTrie)->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Both finders over the same boards, each on the trie it was made for, in
// turn a whole pass of the boards at a time: each pass finds its own trie in
// the cache, as a finder running alone does, and a change in the machine's
// load falls on both. "speedup" is the baseline's time over today's, both
// with their result lists made and freed. The reported time is today's
// finder alone, for the whole pass of 256 boards.
void BM_SpeedupOverBaseline(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int size = static_cast<int>(state.range(0));
    const LetterTrie& trie = PackedDefaultList();
    const LetterTrie& before = BaselineTrie();
    const auto boards = RandomBoards(size, 256);
    const WordFinderOptions options;
    Clock::duration baseline{};
    Clock::duration today{};
    for (auto _ : state) {
        std::size_t thenFound = 0;
        std::size_t nowFound = 0;
        const auto start = Clock::now();
        for (const auto& board : boards) {
            auto then = bench::baseline::FindWordsInGrid(board, before, options);
            benchmark::DoNotOptimize(then);
            thenFound += then->size();
        }
        const auto middle = Clock::now();
        for (const auto& board : boards) {
            auto now = SearchWordsInGrid(board, trie, options);
            benchmark::DoNotOptimize(now);
            nowFound += now->size();
        }
        const auto end = Clock::now();
        baseline += middle - start;
        today += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
        if (thenFound != nowFound) {
            state.SkipWithError("the finders disagree");
            return;
        }
    }
    state.counters["speedup"] = std::chrono::duration<double>(baseline).count() / std::chrono::duration<double>(today).count();
}
BENCHMARK(BM_SpeedupOverBaseline)->Arg(5)->Arg(8)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
