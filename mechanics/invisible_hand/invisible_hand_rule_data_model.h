#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// One rule of a level's invisible-hand configuration. Shared: the runtime
// data is keyed by the record itself.
struct InvisibleHandRuleDataModel {
    // A disabled rule is never active.
    bool enabled = false;
    std::string id;
    // The rule works only while goal letters exist; its trie holds only
    // words containing one.
    bool useGoalLetters = false;
    // With useGoalLetters: only words whose first letter is a goal letter.
    bool onlyFirstLetterGoalWords = false;
    // Word lengths the rule's trie accepts; none lets every length through,
    // an empty list none.
    std::optional<std::vector<int>> thresholds;
    // '|'-separated labels; when set, only words carrying one of them enter
    // the trie.
    std::string dictionaryLabel;
    // Weighted letter string of the random rule.
    std::string characterWeights;
    // Chance per cell of the goal-guard rule.
    float probability = 0.0f;

    static const engine::JsonFieldTable<InvisibleHandRuleDataModel>& JsonFields();
};

}  // namespace lexiburst
