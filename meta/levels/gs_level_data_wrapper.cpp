/*
 * Ties the JSON keys of a level pack line to the wrapper's fields, through one table that is built
 * on the first call and shared by later ones.
 */
#include "meta/levels/gs_level_data_wrapper.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<GsLevelDataWrapper>& GsLevelDataWrapper::JsonFields() {
    using M = GsLevelDataWrapper;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("data", &M::Data), JsonField("content_hash", &M::ContentHash),
        JsonField("level_layout_id", &M::LevelLayoutId), JsonField("bank_id", &M::BankId),
        JsonField("number", &M::Number), JsonField("rewards", &M::Rewards));
    return table;
}

}  // namespace lexiburst
