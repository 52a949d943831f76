#pragma once

#include <memory>
#include <mutex>

#include "wordgrid/trie/letter_trie.h"
#include "wordgrid/words/word_list.h"

namespace lexiburst {

// The packed form of the last word list asked for, built once per list on
// whichever thread first needs it. Lists are immutable once published, so a
// list seen again is the same words.
//
// Thread-safe: workers may ask at once; a second asker waits for the build.
class LetterTrieCache {
public:
    // nullptr when the list has keys outside a–z (it is then searched in
    // its own form).
    std::shared_ptr<const LetterTrie> For(const std::shared_ptr<const WordList>& words) {
        // A packed list is its own packed form.
        if (const LetterTrie* packed = words->Packed()) return std::shared_ptr<const LetterTrie>(words, packed);
        std::lock_guard lock(_mutex);
        if (_source.lock() != words) {
            auto built = LetterTrie::TryBuild(words->Root());
            _packed = built ? std::make_shared<const LetterTrie>(std::move(*built)) : nullptr;
            _source = words;
        }
        return _packed;
    }

private:
    std::mutex _mutex;
    std::weak_ptr<const WordList> _source;
    std::shared_ptr<const LetterTrie> _packed;
};

}  // namespace lexiburst
