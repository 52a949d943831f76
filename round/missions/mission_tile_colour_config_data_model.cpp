/*
 * Ties the four colours of the mission word display to their JSON keys; the table is a
 * function-local static, so it is built once and the returned reference stays valid between calls.
 */
#include "round/missions/mission_tile_colour_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<MissionTileColourConfigDataModel>& MissionTileColourConfigDataModel::JsonFields() {
    using M = MissionTileColourConfigDataModel;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        JsonField("wordLengthDashDefaultColour", &M::wordLengthDashDefaultColour),
        JsonField("wordLengthDashCorrectColour", &M::wordLengthDashCorrectColour),
        JsonField("wordDefaultLetterColour", &M::wordDefaultLetterColour),
        JsonField("wordCorrectLetterColour", &M::wordCorrectLetterColour));
    return table;
}

}  // namespace lexiburst
