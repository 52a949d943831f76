/*
 * Maps the preview's tint switches and word-length thresholds to JSON keys of the same names,
 * after the fields inherited from the base config.
 */
#include "mechanics/clear_preview/tile_clear_preview_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<TileClearPreviewConfigDataModel>& TileClearPreviewConfigDataModel::JsonFields() {
    using M = TileClearPreviewConfigDataModel;
    using engine::JsonField;
    // Built on the first call and shared afterwards; a new setting needs its own entry here.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("useOverlayTinting", &M::useOverlayTinting),
        JsonField("useUnderlayTinting", &M::useUnderlayTinting),
        JsonField("previewLevel1RequiredWordLength", &M::previewLevel1RequiredWordLength),
        JsonField("previewLevel2RequiredWordLength", &M::previewLevel2RequiredWordLength));
    return table;
}

}  // namespace lexiburst
