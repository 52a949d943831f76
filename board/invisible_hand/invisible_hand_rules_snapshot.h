#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mechanics/invisible_hand/invisible_hand_rule_runtime_data.h"
#include "wordgrid/letter_search/letter_search.h"

namespace lexiburst {

// One active rule as a search run holds it: its fields copied, its trie
// shared read-only, and a copy of its made-word set.
struct InvisibleHandRuleSnapshot {
    LetterSearchRule rule;
    // Where the words the run makes go back to, on the main thread.
    std::weak_ptr<InvisibleHandRuleRuntimeData> runtime;
    // The live set the copy was taken from: words join it only while a
    // rebuild has not replaced it.
    std::shared_ptr<const void> madeSet;
};

// What a letter search reads of the level, taken on the main thread when a
// board is registered, so that the search thread never reads the live
// configuration, rule records or made-word sets.
struct InvisibleHandRulesSnapshot {
    bool hasConfiguration = false;
    // 0 without a configuration.
    int targetWordsThreshold = 0;
    // True without a configuration.
    bool clearRuleSet = true;
    // None when there is no usable configuration (the search then fills
    // nothing).
    std::optional<std::vector<InvisibleHandRuleSnapshot>> activeRules;
    std::vector<char> bannedLetters;
    int levelMinWordLength = 3;

    // Main thread.
    static std::shared_ptr<const InvisibleHandRulesSnapshot> Take();
};

// The words one rule made in a run, on their way back to the rule's set.
struct InvisibleHandMadeWords {
    std::weak_ptr<InvisibleHandRuleRuntimeData> runtime;
    std::shared_ptr<const void> madeSet;
    std::vector<std::string> words;
};

// Main thread: the words join their rule's current set, unless a rebuild
// replaced the set the run copied (its words then no longer count).
void JoinMadeWords(const std::vector<InvisibleHandMadeWords>& made);

}  // namespace lexiburst
