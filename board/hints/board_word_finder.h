#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "wordgrid/trie/letter_trie_cache.h"
#include "wordgrid/words/word_list.h"
#include "wordgrid/finder/word_finder.h"
#include "engine/tasks/task.h"

namespace lexiburst {

// Runs the word finder on a worker thread, one search at a time: a new
// search cancels the one still running, whose result is then dropped (its
// task gives nullopt). Destroying the finder cancels its search.
//
// The caller hands over a snapshot of the board (taken on the main thread)
// and the dictionary's published words (WordDictionary::Words()), so the
// worker never reads live cells or a dictionary that may go away.
// Main thread only.
class BoardWordFinder {
public:
    using Result = std::optional<std::vector<WordFinderMatch>>;
    using OnComplete = std::function<void(const std::vector<WordFinderMatch>&)>;
    using CompactResult = std::optional<WordFinderResults>;

    BoardWordFinder() = default;
    BoardWordFinder(const BoardWordFinder&) = delete;
    BoardWordFinder& operator=(const BoardWordFinder&) = delete;
    ~BoardWordFinder() { Cancel(); }

    // The task completes on the main thread with every match, or nullopt
    // when the search was cancelled first. onComplete (may be empty) gets the
    // list on the main thread just before, and never for a cancelled search.
    // Throws std::invalid_argument when words is null.
    engine::Task<Result> FindAllWords(WordFinderGrid grid, std::shared_ptr<const WordList> words,
                                      WordFinderOptions options, OnComplete onComplete = {});

    // The same search, its matches kept compact (texts spelled when asked).
    // A search that stops at its caps says so once per program run in the
    // log (a warning), and still gives what it kept.
    engine::Task<CompactResult> FindAllResults(WordFinderGrid grid, std::shared_ptr<const WordList> words,
                                               WordFinderOptions options);

    // Cancels the running search, if any.
    void Cancel();

    static constexpr const char* LimitReachedMessage =
        "FindAllWords: the board holds more paths than one search keeps; hints and counts see the ones kept";

private:
    std::shared_ptr<std::atomic<bool>> Begin(const std::shared_ptr<const WordList>& words);

    std::shared_ptr<std::atomic<bool>> _cancelled;
    std::shared_ptr<LetterTrieCache> _packedWords = std::make_shared<LetterTrieCache>();
};

}  // namespace lexiburst
