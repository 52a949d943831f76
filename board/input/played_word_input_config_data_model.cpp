/*
 * Maps the two word-restriction switches to their JSON keys, on top of the base configuration's
 * fields.
 */
#include "board/input/played_word_input_config_data_model.h"

#include "engine/json/json_fields.h"

namespace lexiburst {

const engine::JsonFieldTable<PlayedWordInputConfigDataModel>& PlayedWordInputConfigDataModel::JsonFields() {
    using M = PlayedWordInputConfigDataModel;
    using engine::JsonField;
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), JsonField("onlyAllowWordsOnBoard", &M::onlyAllowWordsOnBoard),
        JsonField("onlyAllowCorrectTilePaths", &M::onlyAllowCorrectTilePaths));
    return table;
}

}  // namespace lexiburst
