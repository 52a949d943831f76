/*
 * Ties the remote popup settings to C++ objects and decides whether a popup name is set up at all.
 * The field tables cover the record level by level, and the check walks the same levels, answering
 * no at the first one that is absent or empty.
 */
#include "sdk/engagement/notifications/popup_trigger_config.h"

#include <algorithm>

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

const engine::JsonFieldTable<PopupTrigger::Condition>& PopupTrigger::Condition::JsonFields() {
    using C = PopupTrigger::Condition;
    static const auto table = engine::MakeJsonFields<C>(BFN_JSON_FIELD(C, _appStarts), BFN_JSON_FIELD(C, _gameStarts));
    return table;
}

const engine::JsonFieldTable<PopupTrigger>& PopupTrigger::JsonFields() {
    static const auto table = engine::MakeJsonFields<PopupTrigger>(BFN_JSON_FIELD(PopupTrigger, _conditions));
    return table;
}

const engine::JsonFieldTable<PopupTriggerConfig>& PopupTriggerConfig::JsonFields() {
    static const auto table = engine::MakeJsonFields<PopupTriggerConfig>(BFN_JSON_FIELD(PopupTriggerConfig, _order),
                                                                         BFN_JSON_FIELD(PopupTriggerConfig, _triggers));
    return table;
}

bool PopupTriggerConfigExtensions::IsPopupConfigured(const std::shared_ptr<PopupTriggerConfig>& config,
                                                     const std::string& popupName) {
    if (!config || !config->_order || !config->_triggers) return false;
    if (std::find(config->_order->begin(), config->_order->end(), popupName) == config->_order->end()) return false;
    // Looked up with find, since operator[] would insert a null trigger for an unknown name.
    const auto trigger = config->_triggers->find(popupName);
    if (trigger == config->_triggers->end() || !trigger->second) return false;
    // The number of conditions decides, not what their lists hold. With order a, b and a
    // one-condition trigger for a alone, a gives true and b false.
    return trigger->second->_conditions && !trigger->second->_conditions->empty();
}

}  // namespace bfn
