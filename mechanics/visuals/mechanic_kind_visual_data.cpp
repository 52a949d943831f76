/*
 * Maps the letter apple's record to JSON by adding its highlight colours to the fields common to
 * mechanics, in a table built on first use.
 */
#include "mechanics/visuals/mechanic_kind_visual_data.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<LetterAppleMechanicVisualData>& LetterAppleMechanicVisualData::JsonFields() {
    using M = LetterAppleMechanicVisualData;
    static const auto table = engine::MakeJsonFields<M>(
        MechanicsVisualData::JsonFields(), engine::JsonField("tileHighlightColours", &M::tileHighlightColours));
    return table;
}

}  // namespace lexiburst
