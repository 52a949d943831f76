/*
 * Ties the played-word colour profiles to their JSON keys, listed after the base config's fields.
 * The table is a function-local static, built on the first call and shared by later ones, so the
 * returned reference stays valid.
 */
#include "round/config/played_word_colors_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<PlayedWordColorsConfigDataModel>& PlayedWordColorsConfigDataModel::JsonFields() {
    using M = PlayedWordColorsConfigDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("playedWordColourProfile", &M::playedWordColourProfile),
        JsonField("playedWordScoreColourProfile", &M::playedWordScoreColourProfile),
        JsonField("lingerWordColourProfile", &M::lingerWordColourProfile),
        JsonField("lingerWordScoreColourProfile", &M::lingerWordScoreColourProfile));
    return table;
}

}  // namespace lexiburst
