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
#include <set>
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
#include "wordgrid/letters/letter_draws.h"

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

// The two ways boards are drawn here: the game's letter weights, and the
// letters' frequencies in English text (per thousand letters).
enum Weighting { GameWeights = 0, EnglishFrequencies = 1 };

std::vector<WordFinderGrid> EnglishBoards(int size, int count) {
    const FloatLetterWeights frequencies = {
        {'a', 82}, {'b', 15}, {'c', 28}, {'d', 43}, {'e', 127}, {'f', 22}, {'g', 20}, {'h', 61}, {'i', 70},
        {'j', 2},  {'k', 8},  {'l', 40}, {'m', 24}, {'n', 67},  {'o', 75}, {'p', 19}, {'q', 1},  {'r', 60},
        {'s', 63}, {'t', 91}, {'u', 28}, {'v', 10}, {'w', 24},  {'x', 2},  {'y', 20}, {'z', 1}};
    TrackedRandom random(20261231);
    std::vector<WordFinderGrid> boards;
    for (int b = 0; b < count; ++b) {
        WordFinderGrid grid(size, size);
        for (auto& cell : grid.letters) cell = std::string(1, *LetterDraws::DrawFromWeights(frequencies, {}, random));
        boards.push_back(std::move(grid));
    }
    return boards;
}

std::vector<WordFinderGrid> Boards(const benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    return state.range(1) == EnglishFrequencies ? EnglishBoards(size, 256) : RandomBoards(size, 256);
}

void SizesAndWeightings(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"size", "english"});
    for (const int size : {4, 5, 8})
        for (const int weighting : {GameWeights, EnglishFrequencies}) bench->Args({size, weighting});
    bench->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// The compact search as the game runs it after every board change, on the
// packed list: boards per second is the figure to watch.
void BM_CompactSearch(benchmark::State& state) {
    const LetterTrie& trie = *DefaultList().Packed();
    const auto boards = Boards(state);
    const WordFinderOptions options;
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        auto result = SearchWordsInGrid(boards[next], trie, options);
        found += result->size();
        benchmark::DoNotOptimize(result);
        next = (next + 1) % boards.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["paths_per_board"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CompactSearch)->Apply(SizesAndWeightings);

// The board's distinct words as their callers made them from the paths: the
// search, then each path's text spelled and put in a set.
void BM_DistinctWordsFromPaths(benchmark::State& state) {
    const LetterTrie& trie = *DefaultList().Packed();
    const auto boards = Boards(state);
    const WordFinderOptions options;
    std::size_t next = 0;
    std::size_t words = 0;
    for (auto _ : state) {
        auto result = SearchWordsInGrid(boards[next], trie, options);
        std::set<std::string> distinct;
        for (std::size_t match = 0; match < result->size(); ++match) distinct.insert(result->Word(match));
        words += distinct.size();
        benchmark::DoNotOptimize(distinct);
        next = (next + 1) % boards.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["words_per_board"] =
        benchmark::Counter(static_cast<double>(words) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DistinctWordsFromPaths)->Apply(SizesAndWeightings);

// The same words marked inside the search, each once with its first path
// and its text: what the callers that want words read now.
void BM_DistinctWords(benchmark::State& state) {
    const LetterTrie& trie = *DefaultList().Packed();
    const auto boards = Boards(state);
    const WordFinderOptions options;
    std::size_t next = 0;
    std::size_t words = 0;
    for (auto _ : state) {
        auto result = SearchDistinctWordsInGrid(boards[next], trie, options);
        words += result->WordCount();
        benchmark::DoNotOptimize(result);
        next = (next + 1) % boards.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.counters["words_per_board"] =
        benchmark::Counter(static_cast<double>(words) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DistinctWords)->Apply(SizesAndWeightings);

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
