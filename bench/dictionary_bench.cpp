// Building the default trie from the packaged word list, and the lookups the
// game makes on every traced step.
//
// The list is read from the source tree's resources (or from the file named
// by LEXIBURST_DICTIONARY_FILE).

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "engine/compression/gzip.h"
#include "wordgrid/words/word_list.h"
#include "wordgrid/words/word_list_lines.h"
#include "wordgrid/words/word_list_text.h"
#include "bench/packaged_default_list.h"

namespace {

using namespace lexiburst;

using bench::DefaultList;
using bench::DefaultListPath;

// The list's words of a length, in a fixed shuffled order so that
// consecutive lookups do not walk neighbouring nodes.
std::vector<std::string> WordsOfLength(int length) {
    const auto& counts = DefaultList().WordCountsDictionary();
    const auto found = counts.find(length);
    std::vector<std::string> words;
    if (found != counts.end()) words.assign(found->second.begin(), found->second.end());
    std::shuffle(words.begin(), words.end(), std::mt19937(42));
    return words;
}

void BM_BuildDefaultTrie(benchmark::State& state) {
    const auto path = DefaultListPath();
    std::size_t words = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        WordListText::DefaultLoad load;
        try {
            load = bench::LoadPackagedList(path);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
        words = load.words->WordCount();
        bytes = load.words->MemoryBytes();
        benchmark::DoNotOptimize(load.words.get());
    }
    state.counters["words"] = static_cast<double>(words);
    state.counters["trie_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["nodes"] = static_cast<double>(DefaultList().NodeCount());
}
BENCHMARK(BM_BuildDefaultTrie)->Unit(benchmark::kMillisecond);

// The build as it was before sorted a-z lists went straight to their packed
// form: every word through the pointer trie, then packed from it. The same
// file and the same inflating, so the two builds compare in one run.
void BM_BaselineBuildDefaultTrie(benchmark::State& state) {
    const auto path = DefaultListPath();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> inflated = engine::GzipInflateFile(path);
        auto words = std::make_unique<WordList>();
        std::string scratch;
        WordListText::ForEachLine(std::string_view(reinterpret_cast<const char*>(inflated.data()), inflated.size()),
                                  [&](std::string_view line) {
                                      const std::string_view word = WordListLines::ParseWord(line, scratch);
                                      if (!word.empty()) words->AddWord(word);
                                  });
        words->Pack();
        bytes = words->MemoryBytes();
        benchmark::DoNotOptimize(words.get());
    }
    state.counters["trie_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BaselineBuildDefaultTrie)->Unit(benchmark::kMillisecond);

// Resident pages of this process, in bytes (the kernel's count).
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// What holding the loaded default list costs the process: resident memory
// after the load (the build's scratch given back) less before it. Run it
// alone (--benchmark_filter=Memory) for a clean figure.
void BM_LoadedDefaultListMemory(benchmark::State& state) {
    double resident = 0;
    for (auto _ : state) {
        ::malloc_trim(0);
        const double before = ResidentBytes();
        auto load = bench::LoadPackagedList(DefaultListPath());
        ::malloc_trim(0);
        resident = ResidentBytes() - before;
        benchmark::DoNotOptimize(load.words.get());
        load = {};
        ::malloc_trim(0);
    }
    state.counters["resident_MB"] = resident / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadedDefaultListMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SearchSixLetterWord(benchmark::State& state) {
    const auto words = WordsOfLength(6);
    const WordList& list = DefaultList();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.Search(words[i], 3));
        if (++i == words.size()) i = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_SearchSixLetterWord);

// Traced letters are upper case on the tiles; the lower-casing walk costs this.
void BM_SearchSixLetterWordUpperCase(benchmark::State& state) {
    auto words = WordsOfLength(6);
    for (auto& word : words) std::transform(word.begin(), word.end(), word.begin(), [](char c) { return static_cast<char>(c - 32); });
    const WordList& list = DefaultList();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.Search(words[i], 3));
        if (++i == words.size()) i = 0;
    }
}
BENCHMARK(BM_SearchSixLetterWordUpperCase);

void BM_SearchSixLetterMiss(benchmark::State& state) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::vector<std::string> misses;
    while (misses.size() < 4096) {
        std::string word(6, 'a');
        for (char& c : word) c = static_cast<char>(letter(random));
        if (!DefaultList().Contains(word)) misses.push_back(word);
    }
    const WordList& list = DefaultList();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.Search(misses[i], 3));
        if (++i == misses.size()) i = 0;
    }
}
BENCHMARK(BM_SearchSixLetterMiss);

// The prefixes a trace walks through: every prefix of each six-letter word.
void BM_IsValidPrefix(benchmark::State& state) {
    std::vector<std::string> prefixes;
    for (const auto& word : WordsOfLength(6)) {
        for (std::size_t n = 1; n <= word.size(); ++n) prefixes.push_back(word.substr(0, n));
    }
    std::shuffle(prefixes.begin(), prefixes.end(), std::mt19937(3));
    const WordList& list = DefaultList();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.IsValidPrefix(prefixes[i]));
        if (++i == prefixes.size()) i = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_IsValidPrefix);

}  // namespace
