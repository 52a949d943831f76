#pragma once

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// The two stages of the preview of what a traced word will clear.
struct TileClearPreviewConfigDataModel : BaseConfigDataModel {
    bool useOverlayTinting = false;
    bool useUnderlayTinting = false;
    int previewLevel1RequiredWordLength = 5;
    int previewLevel2RequiredWordLength = 7;

    static const engine::JsonFieldTable<TileClearPreviewConfigDataModel>& JsonFields() {
        using M = TileClearPreviewConfigDataModel;
        using engine::JsonField;
        static const auto table = engine::MakeJsonFields<M>(
            BaseConfigDataModel::JsonFields(), JsonField("useOverlayTinting", &M::useOverlayTinting),
            JsonField("useUnderlayTinting", &M::useUnderlayTinting),
            JsonField("previewLevel1RequiredWordLength", &M::previewLevel1RequiredWordLength),
            JsonField("previewLevel2RequiredWordLength", &M::previewLevel2RequiredWordLength));
        return table;
    }
};

}  // namespace lexiburst
