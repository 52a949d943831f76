/*
 * Maps the "currencyAmount" JSON key onto the record, after the fields every reward shares, in a
 * table built once on first use.
 */
#include "meta/rewards/currency_reward_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<CurrencyRewardDataModel>& CurrencyRewardDataModel::JsonFields() {
    using M = CurrencyRewardDataModel;
    static const auto table = engine::MakeJsonFields<M>(RewardDataModel::JsonFields(),
                                                        engine::JsonField("currencyAmount", &M::currencyAmount));
    return table;
}

}  // namespace lexiburst
