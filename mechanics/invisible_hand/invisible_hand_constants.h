#pragma once

namespace lexiburst {

// Rule ids with a fixed meaning; any other id is a word rule with a trie.
struct InvisibleHandConstants {
    // The weighted random rule: draws a letter from its weights, no trie.
    static constexpr const char* Rule_WeightedRandom2 = "WR2";
    // The goal guard: places a goal letter when none is on the board.
    static constexpr const char* Rule_GoalGuard = "GG";
};

}  // namespace lexiburst
