#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/base_config_data_model.h"
#include "mechanics/invisible_hand/invisible_hand_rule_data_model.h"

namespace lexiburst {

// A level's invisible-hand configuration: its ordered rules and how the
// letter search uses them.
struct InvisibleHandConfigDataModel : BaseConfigDataModel {
    // How many of each goal letter may stand before no more are asked for.
    int maxGoalLettersOnBoard = 2;
    // A candidate letter making at least this many new words is taken at once.
    int targetWordsThreshold = -1;
    // Active rules are re-read at every search, and each rule's made-word
    // set is emptied whenever the rule tries are rebuilt.
    bool clearRuleSet = true;
    bool blockAlreadyFoundWords = true;
    // Rule ids in the order the search tries them; empty for none.
    std::vector<std::string> ruleOrder;
    std::vector<std::shared_ptr<InvisibleHandRuleDataModel>> rules;

    static const engine::JsonFieldTable<InvisibleHandConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
