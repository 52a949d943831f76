#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "mechanics/invisible_hand/invisible_hand_rule_data_model.h"
#include "mechanics/invisible_hand/invisible_hand_rule_runtime_data.h"

namespace lexiburst {

// The runtime records of the current configuration's rules.
struct InvisibleHandRuntimeData {
    using Entry = std::pair<std::shared_ptr<InvisibleHandRuleDataModel>, std::shared_ptr<InvisibleHandRuleRuntimeData>>;

    // Rule record to its runtime record, in rule order.
    std::vector<Entry> ruleRuntimeDatas;

    // The runtime record of a rule, or nullptr.
    std::shared_ptr<InvisibleHandRuleRuntimeData> Find(const InvisibleHandRuleDataModel* rule) const {
        for (const auto& [key, runtime] : ruleRuntimeDatas) {
            if (key.get() == rule) return runtime;
        }
        return nullptr;
    }
};

}  // namespace lexiburst
