/*
 * Holds the active configuration and rebuilds its runtime records whenever a new one is stored.
 */
#include "mechanics/invisible_hand/invisible_hand_state.h"

#include <utility>

namespace lexiburst {

void InvisibleHandState::SetCurrentInvisibleHand(std::shared_ptr<InvisibleHandConfigDataModel> config) {
    (void)_resetRegistered;
    // Stored first, because ConfigureRuntimeData reads the configuration from this field.
    CurrentInvisibleHand = std::move(config);
    ConfigureRuntimeData();
}

void InvisibleHandState::ConfigureRuntimeData() {
    CurrentInvisibleHandRuntimeData = nullptr;
    if (!CurrentInvisibleHand) return;
    auto runtime = std::make_shared<InvisibleHandRuntimeData>();
    for (const auto& rule : CurrentInvisibleHand->rules) {
        // Configure ignores a null rule, but the entry is still added, so the records match the
        // rules array index for index.
        auto record = std::make_shared<InvisibleHandRuleRuntimeData>();
        record->Configure(rule);
        runtime->ruleRuntimeDatas.emplace_back(rule, std::move(record));
    }
    CurrentInvisibleHandRuntimeData = std::move(runtime);
}

// This drops only the state's own reference; whoever still shares the data keeps it alive.
void InvisibleHandState::ReleaseRuntimeData() { CurrentInvisibleHandRuntimeData = nullptr; }

}  // namespace lexiburst
