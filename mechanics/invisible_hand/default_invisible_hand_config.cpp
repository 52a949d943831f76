/*
 * Builds a fresh configuration on each call, so changing one result leaves the others untouched.
 * The order list copies its ids from the rule records, which keeps the two in step: "words" comes
 * first, then the weighted random rule.
 */
#include "mechanics/invisible_hand/default_invisible_hand_config.h"

#include "mechanics/invisible_hand/invisible_hand_constants.h"

namespace lexiburst {

std::shared_ptr<InvisibleHandConfigDataModel> DefaultInvisibleHandConfig() {
    auto config = std::make_shared<InvisibleHandConfigDataModel>();
    auto words = std::make_shared<InvisibleHandRuleDataModel>();
    words->enabled = true;
    words->id = "words";
    words->thresholds = std::vector<int>{3, 4, 5, 6, 7, 8};
    auto random = std::make_shared<InvisibleHandRuleDataModel>();
    random->enabled = true;
    random->id = InvisibleHandConstants::Rule_WeightedRandom2;
    config->rules = {words, random};
    config->ruleOrder = {words->id, random->id};
    return config;
}

}  // namespace lexiburst
