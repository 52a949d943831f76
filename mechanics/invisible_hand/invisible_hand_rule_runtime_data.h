#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "wordgrid/trie/letter_trie.h"
#include "wordgrid/trie/trie_node.h"
#include "mechanics/invisible_hand/invisible_hand_rule_data_model.h"

namespace lexiburst {

// What one rule of the current configuration holds while a level runs. The
// invisible-hand dictionary fills it on the main thread; the letter search
// reads it on its own thread.
struct InvisibleHandRuleRuntimeData {
    std::shared_ptr<InvisibleHandRuleDataModel> rule;
    // The smallest entry of the rule's thresholds (0 when it has none).
    int minWordLength = 0;
    // The rule's trie, never null. A rebuild replaces it whole while a
    // search may still walk the old one: a search takes its own reference
    // once (rootNode.load()) and keeps it to the end, so the old trie lives
    // until no search uses it.
    std::atomic<std::shared_ptr<const TrieNode>> rootNode{std::make_shared<const TrieNode>()};
    // The same words packed for the letter search (its a–z words); none
    // until the first build.
    std::atomic<std::shared_ptr<const LetterTrie>> letterTrie;
    // Words in the trie.
    std::atomic<int> wordCount{0};
    // Whether labels filtered the trie, and the rule's lower-cased labels.
    std::atomic<bool> useLabels{false};
    std::vector<std::string> wordLabels;
    // Words this rule has already made on the board; they no longer count.
    // Main thread only: a search works on a copy taken with its board, and
    // the words it makes join the set back on the main thread. A rebuild
    // publishes a new set whole.
    std::atomic<std::shared_ptr<std::unordered_set<std::string>>> wordSetsMade{
        std::make_shared<std::unordered_set<std::string>>()};

    // Nothing for none; otherwise takes the rule, its minimum length (when it
    // has thresholds) and a new empty made-word set.
    void Configure(std::shared_ptr<InvisibleHandRuleDataModel> newRule);
};

}  // namespace lexiburst
