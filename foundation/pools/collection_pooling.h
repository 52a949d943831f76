#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "board/invisible_hand/candidate_letter.h"
#include "engine/core/reset_registry.h"
#include "foundation/pools/reusable_array_pool.h"
#include "foundation/pools/reusable_collection_pool.h"
#include "foundation/pools/reusable_concurrent_bag_pool.h"

namespace lexiburst {

// The shared scratch pools of the game: the assist search rents lists, sets
// and arrays on every run from its worker thread, and the leaderboard
// simulation rents sets of ints from its own. They live for the whole run
// and only grow. Sets of character arrays hold the arrays' addresses, so two
// arrays with the same letters are two entries.
struct CollectionPooling {
    using CharArraySet = std::unordered_set<const std::vector<char>*>;

    static inline ReusableCollectionPool<std::vector<std::string>> ListStringPool;
    static inline ReusableCollectionPool<std::unordered_set<std::string>> HashSetStringPool;
    static inline ReusableCollectionPool<std::unordered_set<char>> HashSetCharPool;
    static inline ReusableCollectionPool<std::unordered_set<int>> HashSetIntPool;
    static inline ReusableCollectionPool<std::vector<int>> ListIntPool;
    static inline ReusableCollectionPool<CharArraySet> HashSetCharArrayPool;
    static inline ReusableArrayPool<char> CharArrayPool;
    static inline ReusableArrayPool<CandidateLetter> CandidateLetterArrayPool;
    static inline ReusableConcurrentBagPool<std::vector<std::string>> ListStringPoolMulti;
    static inline ReusableConcurrentBagPool<std::unordered_set<std::string>> HashSetStringPoolMulti;
    static inline ReusableConcurrentBagPool<std::unordered_set<char>> HashSetCharPoolMulti;
    static inline ReusableConcurrentBagPool<CharArraySet> HashSetCharArrayPoolMulti;

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        ListStringPool.Clear();
        HashSetStringPool.Clear();
        HashSetCharPool.Clear();
        HashSetIntPool.Clear();
        ListIntPool.Clear();
        HashSetCharArrayPool.Clear();
        CharArrayPool.Clear();
        CandidateLetterArrayPool.Clear();
        ListStringPoolMulti.Clear();
        HashSetStringPoolMulti.Clear();
        HashSetCharPoolMulti.Clear();
        HashSetCharArrayPoolMulti.Clear();
    });
};

}  // namespace lexiburst
