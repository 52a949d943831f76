/*
 * Builds the rule list for a search in two passes over the current configuration: the first
 * gathers the enabled rules that the order names, the second walks the order and looks up a
 * runtime record for each match.
 */
#include "board/invisible_hand/invisible_hand_strategy.h"

#include <algorithm>

#include "engine/text/invariant_text.h"
#include "mechanics/invisible_hand/invisible_hand_state.h"

namespace lexiburst {

std::optional<std::vector<std::shared_ptr<InvisibleHandRuleRuntimeData>>> InvisibleHandStrategy::GetActiveRules() {
    const auto& config = InvisibleHandState::CurrentInvisibleHand;
    if (!config || config->rules.empty() || config->ruleOrder.empty()) return std::nullopt;
    const auto& order = config->ruleOrder;
    std::vector<std::shared_ptr<InvisibleHandRuleDataModel>> collected;
    for (const auto& rule : config->rules) {
        if (rule && rule->enabled && std::find(order.begin(), order.end(), rule->id) != order.end()) {
            collected.push_back(rule);
        }
    }
    std::vector<std::shared_ptr<InvisibleHandRuleRuntimeData>> active;
    const auto& runtime = InvisibleHandState::CurrentInvisibleHandRuntimeData;
    for (const std::string& id : order) {
        // With order "A", "a" and one enabled rule "A", both ids find that rule, so its record is
        // listed twice.
        const auto found = std::find_if(collected.begin(), collected.end(), [&id](const auto& rule) {
            return engine::EqualsIgnoreCase(rule->id, id);
        });
        if (found == collected.end()) continue;
        // A null entry stands for a rule without runtime data, so callers must check each element.
        active.push_back(runtime ? runtime->Find(found->get()) : nullptr);
    }
    return active;
}

}  // namespace lexiburst
