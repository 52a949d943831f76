#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "wordgrid/trie/arena_trie.h"
#include "mechanics/invisible_hand/invisible_hand_rule_data_model.h"
#include "mechanics/invisible_hand/invisible_hand_rule_runtime_data.h"

namespace lexiburst {

enum class RuleFilterResult {
    Rejected,
    Inserted,
    // Passed the filter, but a full trie node refused it.
    NodeFull,
};

// One rule's trie while a rule set is being built.
struct RuleCreationContainer {
    // The letter search keeps its words in a buffer of this many letters, so
    // no longer word may enter a rule trie.
    static constexpr int MaxWordLength = 20;

    std::shared_ptr<InvisibleHandRuleDataModel> rule;
    std::shared_ptr<InvisibleHandRuleRuntimeData> runtimeData;
    std::shared_ptr<ArenaTrie> rootNode = std::make_shared<ArenaTrie>();
    int wordCount = 0;
    bool useLabels = false;
    // The rule's labels, lower-cased.
    std::vector<std::string> wordLabels;
    std::shared_ptr<std::unordered_set<std::string>> wordSetsMade;

    // The rule filter: puts the word into the trie (and counts it) when it
    // passes every test: a label of the rule among the word's labels (when
    // labels filter), a length among the thresholds (when the rule has
    // them), a goal letter in the word and, when asked, first (when goal
    // letters count), and no more than MaxWordLength letters.
    RuleFilterResult HandleRule(std::string_view word, std::string_view label, const std::vector<std::string>& goalCharacters);
};

}  // namespace lexiburst
