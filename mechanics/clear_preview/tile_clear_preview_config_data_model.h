#pragma once

#include "foundation/config/base_config_data_model.h"

namespace lexiburst {

// The two stages of the preview of what a traced word will clear.
struct TileClearPreviewConfigDataModel : BaseConfigDataModel {
    bool useOverlayTinting = false;
    bool useUnderlayTinting = false;
    int previewLevel1RequiredWordLength = 5;
    int previewLevel2RequiredWordLength = 7;

    static const engine::JsonFieldTable<TileClearPreviewConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
