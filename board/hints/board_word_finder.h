#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/dictionaries/letter_trie_cache.h"
#include "board/dictionaries/word_list.h"
#include "board/hints/word_finder.h"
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

    // Cancels the running search, if any.
    void Cancel();

private:
    std::shared_ptr<std::atomic<bool>> _cancelled;
    std::shared_ptr<LetterTrieCache> _packedWords = std::make_shared<LetterTrieCache>();
};

}  // namespace lexiburst
