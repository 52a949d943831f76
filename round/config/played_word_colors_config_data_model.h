#pragma once

#include <memory>

#include "engine/json/json_fwd.h"
#include "foundation/config/base_config_data_model.h"
#include "foundation/records/text_color_profile.h"

namespace lexiburst {

// The letter styles of the current-word display: while tracing, and while
// the played word lingers; each with its score's style.
struct PlayedWordColorsConfigDataModel : BaseConfigDataModel {
    std::shared_ptr<TextColorProfile> playedWordColourProfile;
    std::shared_ptr<TextColorProfile> playedWordScoreColourProfile;
    std::shared_ptr<TextColorProfile> lingerWordColourProfile;
    std::shared_ptr<TextColorProfile> lingerWordScoreColourProfile;

    static const engine::JsonFieldTable<PlayedWordColorsConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
