/*
 * Ties the clear configuration structs to their JSON keys, with one table per struct that pairs
 * each key with the member it belongs to. Each table is a function-local static, built on the
 * first call and shared by reference afterwards, and it starts from the fields of the base config.
 * A member added to a struct has to be listed here as well, or the table will not know it.
 */
#include "board/clearing/clear_config_data_models.h"

#include "engine/json/json_fields.h"

namespace lexiburst {

using engine::JsonField;

const engine::JsonFieldTable<ClearAroundConfigDataModel>& ClearAroundConfigDataModel::JsonFields() {
    using M = ClearAroundConfigDataModel;
    // The key strings are the external format: renaming a member leaves the JSON key unchanged as
    // long as its string stays the same.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("clearAroundRequiredWordLength", &M::clearAroundRequiredWordLength),
        JsonField("clearAroundAllTilesInPath", &M::clearAroundAllTilesInPath),
        JsonField("clearAroundStartTile", &M::clearAroundStartTile),
        JsonField("clearAroundEndTile", &M::clearAroundEndTile));
    return table;
}

const engine::JsonFieldTable<ClearAxesConfigDataModel>& ClearAxesConfigDataModel::JsonFields() {
    using M = ClearAxesConfigDataModel;
    // Each axis has its own switch and required length, while the start and end tile flags are
    // shared by both.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("clearVerticalAxisEnabled", &M::clearVerticalAxisEnabled),
        JsonField("clearHorizontalAxisEnabled", &M::clearHorizontalAxisEnabled),
        JsonField("clearVerticalAxisRequiredWordLength", &M::clearVerticalAxisRequiredWordLength),
        JsonField("clearHorizontalAxisRequiredWordLength", &M::clearHorizontalAxisRequiredWordLength),
        JsonField("clearAxesStartTile", &M::clearAxesStartTile), JsonField("clearAxesEndTile", &M::clearAxesEndTile));
    return table;
}

const engine::JsonFieldTable<ClearDiagonalConfigDataModel>& ClearDiagonalConfigDataModel::JsonFields() {
    using M = ClearDiagonalConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(),
        JsonField("clearDiagonalRequiredWordLength", &M::clearDiagonalRequiredWordLength));
    return table;
}

const engine::JsonFieldTable<ClearFullBoardConfigDataModel>& ClearFullBoardConfigDataModel::JsonFields() {
    using M = ClearFullBoardConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(),
        JsonField("clearFullBoardRequiredWordLength", &M::clearFullBoardRequiredWordLength));
    return table;
}

const engine::JsonFieldTable<TileClearConfigDataModel>& TileClearConfigDataModel::JsonFields() {
    using M = TileClearConfigDataModel;
    // The delay before new tiles applies to clears with and without a word; the other three are
    // read only for played words.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("delayBeforeExtraClears", &M::delayBeforeExtraClears),
        JsonField("delayBeforeNewTiles", &M::delayBeforeNewTiles),
        JsonField("delayBetweenWordTiles", &M::delayBetweenWordTiles),
        JsonField("delayBetweenExtraTiles", &M::delayBetweenExtraTiles));
    return table;
}

}  // namespace lexiburst
