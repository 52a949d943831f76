/*
 * Runs a word search on a worker thread and hands its outcome back as a task. Both public searches
 * go through Begin, which cancels the previous search and makes a fresh flag, then wrap their
 * inputs in shared pointers and start a free coroutine. That coroutine shares the flag and the
 * trie cache with the finder. The flag goes into the search itself and is read again before a
 * result is delivered.
 */
#include "board/hints/board_word_finder.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/tasks/run_on_worker.h"

namespace lexiburst {
namespace {

// The packed form of the list when it has one, else the list's own trie.
BoardWordFinder::CompactResult Search(const WordFinderGrid& grid, const WordList& words,
                                      const std::shared_ptr<const LetterTrie>& packed,
                                      const WordFinderOptions& options, const std::atomic<bool>* cancelled) {
    if (packed) return SearchWordsInGrid(grid, *packed, options, cancelled);
    return SearchWordsInGrid(grid, words.Root(), options, cancelled);
}

void ReportLimit(const WordFinderResults& results) {
    // The limit is tested first, so a search within its caps does not use up the one warning.
    // RunSearch calls this after its await and RunSearchWithTexts calls it on the worker, so the
    // flag is atomic and exchange lets just one caller log.
    static std::atomic<bool> reported{false};
    if (results.limitReached && !reported.exchange(true)) engine::Log::Warning(BoardWordFinder::LimitReachedMessage);
}

// Free coroutines: they own everything they use, so the finder may be
// destroyed while the worker runs.
engine::Task<BoardWordFinder::CompactResult> RunSearch(std::shared_ptr<std::atomic<bool>> cancelled,
                                                       std::shared_ptr<LetterTrieCache> packedWords,
                                                       std::shared_ptr<const WordFinderGrid> grid,
                                                       std::shared_ptr<const WordList> words,
                                                       std::shared_ptr<const WordFinderOptions> options) {
    // Captured by value, so the lambda holds its own share of each input. The packed trie is
    // looked up on the worker, not in the caller.
    auto work = [cancelled, packedWords, grid, words, options]() -> BoardWordFinder::CompactResult {
        return Search(*grid, *words, packedWords->For(words), *options, cancelled.get());
    };
    BoardWordFinder::CompactResult found = co_await engine::RunOnWorker(work);
    // Cancel may run after the worker has finished but before this resumes, so even a full result
    // can be stale and the flag is read once more.
    if (!found || cancelled->load()) co_return std::nullopt;
    ReportLimit(*found);
    engine::Log::Info("Finished FindAllWords");
    co_return found;
}

engine::Task<BoardWordFinder::Result> RunSearchWithTexts(std::shared_ptr<std::atomic<bool>> cancelled,
                                                         std::shared_ptr<LetterTrieCache> packedWords,
                                                         std::shared_ptr<const WordFinderGrid> grid,
                                                         std::shared_ptr<const WordList> words,
                                                         std::shared_ptr<const WordFinderOptions> options,
                                                         BoardWordFinder::OnComplete onComplete) {
    auto work = [cancelled, packedWords, grid, words, options]() -> BoardWordFinder::Result {
        auto found = Search(*grid, *words, packedWords->For(words), *options, cancelled.get());
        if (!found) return std::nullopt;
        ReportLimit(*found);
        // Texts are spelled here on the worker, which keeps that cost off the main thread; a
        // cancelled search has already left.
        return found->ToMatches();
    };
    BoardWordFinder::Result found = co_await engine::RunOnWorker(work);
    if (!found || cancelled->load()) co_return std::nullopt;
    // Comes after the last cancel check, so the callback gets a list only when the task gives one
    // too.
    if (onComplete) onComplete(*found);
    engine::Log::Info("Finished FindAllWords");
    co_return found;
}

}  // namespace

// The null check comes before Cancel, so a call without words throws and leaves a running search
// as it was.
std::shared_ptr<std::atomic<bool>> BoardWordFinder::Begin(const std::shared_ptr<const WordList>& words) {
    if (!words) throw std::invalid_argument("BoardWordFinder::FindAllWords: no word list");
    engine::Log::Info("Running FindAllWords");
    Cancel();
    // Each search needs its own flag: setting the old one back to false would revive a search that
    // is still winding down.
    _cancelled = std::make_shared<std::atomic<bool>>(false);
    return _cancelled;
}

engine::Task<BoardWordFinder::Result> BoardWordFinder::FindAllWords(WordFinderGrid grid,
                                                                    std::shared_ptr<const WordList> words,
                                                                    WordFinderOptions options,
                                                                    OnComplete onComplete) {
    // Begin reads words before the call below moves it away.
    auto cancelled = Begin(words);
    return RunSearchWithTexts(std::move(cancelled), _packedWords, std::make_shared<const WordFinderGrid>(std::move(grid)),
                              std::move(words), std::make_shared<const WordFinderOptions>(std::move(options)),
                              std::move(onComplete));
}

engine::Task<BoardWordFinder::CompactResult> BoardWordFinder::FindAllResults(WordFinderGrid grid,
                                                                             std::shared_ptr<const WordList> words,
                                                                             WordFinderOptions options) {
    auto cancelled = Begin(words);
    return RunSearch(std::move(cancelled), _packedWords, std::make_shared<const WordFinderGrid>(std::move(grid)),
                     std::move(words), std::make_shared<const WordFinderOptions>(std::move(options)));
}

void BoardWordFinder::Cancel() {
    // The running coroutine holds its own share of the flag, so it still sees true after the
    // finder lets go here.
    if (_cancelled) _cancelled->store(true);
    _cancelled.reset();
}

}  // namespace lexiburst
