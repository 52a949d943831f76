#pragma once

#include "engine/json/json_fwd.h"
#include "foundation/records/text_color_profile.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// One text style, served by the visual data module like any other look.
struct TextColorProfileAsset : VisualDataModel {
    TextColorProfile textProfile;

    static const engine::JsonFieldTable<TextColorProfileAsset>& JsonFields();
};

}  // namespace lexiburst
