/*
 * Binds the JSON keys of a configuration and of its rules to their members. Each table is a local
 * static, built on the first call and shared afterwards. The key strings are the data format:
 * renaming one means existing level data no longer matches it.
 */
#include "mechanics/invisible_hand/invisible_hand_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<InvisibleHandRuleDataModel>& InvisibleHandRuleDataModel::JsonFields() {
    using M = InvisibleHandRuleDataModel;
    // A member added to the rule takes part in JSON only once it is listed here.
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("enabled", &M::enabled), JsonField("id", &M::id), JsonField("useGoalLetters", &M::useGoalLetters),
        JsonField("onlyFirstLetterGoalWords", &M::onlyFirstLetterGoalWords), JsonField("thresholds", &M::thresholds),
        JsonField("dictionaryLabel", &M::dictionaryLabel), JsonField("characterWeights", &M::characterWeights),
        JsonField("probability", &M::probability));
    return table;
}

const engine::JsonFieldTable<InvisibleHandConfigDataModel>& InvisibleHandConfigDataModel::JsonFields() {
    using M = InvisibleHandConfigDataModel;
    // The base type's table goes in as well, so the inherited settings are covered together with
    // those declared here.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("maxGoalLettersOnBoard", &M::maxGoalLettersOnBoard),
        JsonField("targetWordsThreshold", &M::targetWordsThreshold), JsonField("clearRuleSet", &M::clearRuleSet),
        JsonField("blockAlreadyFoundWords", &M::blockAlreadyFoundWords), JsonField("ruleOrder", &M::ruleOrder),
        JsonField("rules", &M::rules));
    return table;
}

}  // namespace lexiburst
