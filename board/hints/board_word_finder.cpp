#include "board/hints/board_word_finder.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/tasks/run_on_worker.h"

namespace lexiburst {
namespace {

// A free coroutine: it owns everything it uses, so the finder may be
// destroyed while the worker runs.
engine::Task<BoardWordFinder::Result> RunSearch(std::shared_ptr<std::atomic<bool>> cancelled,
                                                std::shared_ptr<LetterTrieCache> packedWords,
                                                std::shared_ptr<const WordFinderGrid> grid,
                                                std::shared_ptr<const WordList> words,
                                                std::shared_ptr<const WordFinderOptions> options,
                                                BoardWordFinder::OnComplete onComplete) {
    auto work = [cancelled, packedWords, grid, words, options]() -> BoardWordFinder::Result {
        if (const auto packed = packedWords->For(words)) {
            return FindWordsInGrid(*grid, *packed, *options, cancelled.get());
        }
        return FindWordsInGrid(*grid, words->Root(), *options, cancelled.get());
    };
    BoardWordFinder::Result found = co_await engine::RunOnWorker(work);
    if (!found || cancelled->load()) co_return std::nullopt;
    if (onComplete) onComplete(*found);
    engine::Log::Info("Finished FindAllWords");
    co_return found;
}

}  // namespace

engine::Task<BoardWordFinder::Result> BoardWordFinder::FindAllWords(WordFinderGrid grid,
                                                                    std::shared_ptr<const WordList> words,
                                                                    WordFinderOptions options,
                                                                    OnComplete onComplete) {
    if (!words) throw std::invalid_argument("BoardWordFinder::FindAllWords: no word list");
    engine::Log::Info("Running FindAllWords");
    Cancel();
    _cancelled = std::make_shared<std::atomic<bool>>(false);
    return RunSearch(_cancelled, _packedWords, std::make_shared<const WordFinderGrid>(std::move(grid)), std::move(words),
                     std::make_shared<const WordFinderOptions>(std::move(options)), std::move(onComplete));
}

void BoardWordFinder::Cancel() {
    if (_cancelled) _cancelled->store(true);
    _cancelled.reset();
}

}  // namespace lexiburst
