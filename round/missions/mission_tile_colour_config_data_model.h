#pragma once

#include "engine/json/json_fwd.h"
#include "foundation/records/serializable_color.h"

namespace lexiburst {

// The colours of a letter mission's word display: the dashes of the word
// length and the letters, plain and once correct.
struct MissionTileColourConfigDataModel {
    SerializableColor wordLengthDashDefaultColour;
    SerializableColor wordLengthDashCorrectColour;
    SerializableColor wordDefaultLetterColour;
    SerializableColor wordCorrectLetterColour;

    static const engine::JsonFieldTable<MissionTileColourConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
