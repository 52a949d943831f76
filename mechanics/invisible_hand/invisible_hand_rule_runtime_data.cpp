/*
 * Binds a runtime record to its rule and starts it with an empty made-word set; the tries are left
 * as they are.
 */
#include "mechanics/invisible_hand/invisible_hand_rule_runtime_data.h"

#include <algorithm>
#include <utility>

namespace lexiburst {

void InvisibleHandRuleRuntimeData::Configure(std::shared_ptr<InvisibleHandRuleDataModel> newRule) {
    if (!newRule) return;
    rule = std::move(newRule);
    // Thresholds of 5, 3 and 7 give a minimum of 3; an absent or empty list leaves the minimum
    // unchanged.
    if (rule->thresholds && !rule->thresholds->empty()) {
        minWordLength = *std::min_element(rule->thresholds->begin(), rule->thresholds->end());
    }
    wordSetsMade.store(std::make_shared<std::unordered_set<std::string>>());
}

}  // namespace lexiburst
