/*
 * Ties JSON keys to the fields of a mission as authored and of its progress in a saved round. The
 * authored form takes in the base record's fields; the saved form stands alone and carries neither
 * those nor the word length.
 */
#include "round/level/level_target_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<LevelTargetDataModel>& LevelTargetDataModel::JsonFields() {
    using M = LevelTargetDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("targetType", &M::targetType),
        JsonField("targetValue", &M::targetValue), JsonField("value", &M::value),
        JsonField("wordLength", &M::wordLength));
    return table;
}

const engine::JsonFieldTable<ProgressionLevelTargetDataModel>& ProgressionLevelTargetDataModel::JsonFields() {
    using M = ProgressionLevelTargetDataModel;
    using engine::JsonField;
    // These keys are what saved rounds are written with, so renaming one leaves values under the
    // old key unread.
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("value", &M::value), JsonField("progress", &M::progress),
        JsonField("targetType", &M::targetType), JsonField("targetValue", &M::targetValue));
    return table;
}

}  // namespace lexiburst
