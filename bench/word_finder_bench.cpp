// The word finder on seeded random boards against the packaged default
// dictionary, single-threaded, as run after every board change.
//
// The list is read from the source tree's resources (or from the file named
// by LEXIBURST_DICTIONARY_FILE).

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "board/dictionaries/word_list.h"
#include "board/dictionaries/word_list_file.h"
#include "bench/packaged_default_list.h"
#include "board/hints/word_finder.h"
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
        auto result = FindWordsInGrid(boards[next], words.Root(), options);
        found += result->size();
        benchmark::DoNotOptimize(result);
        next = (next + 1) % boards.size();
    }
    state.counters["paths_per_board"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FindWordsInGrid)->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_FindWordsInLetterTrie(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    static const LetterTrie trie = *LetterTrie::TryBuild(DefaultList().Root());
    const auto boards = RandomBoards(size, 256);
    const WordFinderOptions options;
    std::size_t next = 0;
    for (auto _ : state) {
        auto result = FindWordsInGrid(boards[next], trie, options);
        benchmark::DoNotOptimize(result);
        next = (next + 1) % boards.size();
    }
}
BENCHMARK(BM_FindWordsInLetterTrie)->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
