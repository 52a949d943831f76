/*
 * Describes the quick-action config and its entries to the JSON layer. Each type has its own
 * table, and the outer list relies on the entry's table for its elements.
 */
#include "foundation/config/quick_action_config.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<QuickActionDefinition>& QuickActionDefinition::JsonFields() {
    using M = QuickActionDefinition;
    // Three texts and one integer; iconType is stored as a plain number, so changing what a number
    // means affects configs already written.
    static const auto table = engine::MakeJsonFields<M>(
        engine::JsonField("id", &M::id), engine::JsonField("title", &M::title),
        engine::JsonField("subtitle", &M::subtitle), engine::JsonField("iconType", &M::iconType));
    return table;
}

const engine::JsonFieldTable<QuickActionConfig>& QuickActionConfig::JsonFields() {
    using M = QuickActionConfig;
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("quickActions", &M::quickActions),
                                                        engine::JsonField("androidIconObjects", &M::androidIconObjects),
                                                        engine::JsonField("androidIconAssets", &M::androidIconAssets));
    return table;
}

}  // namespace lexiburst
