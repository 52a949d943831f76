#pragma once

#include <optional>
#include <vector>

#include "board/validation/word_state.h"
#include "foundation/records/serializable_color.h"
#include "foundation/records/text_color_profile.h"
#include "mechanics/visuals/mechanics_visual_data.h"

namespace lexiburst {

// The kinds whose look lies wholly in their templates: their records carry
// only what every mechanic kind carries.
template <typename Self>
struct PlainMechanicVisualData : MechanicsVisualData {
    static const engine::JsonFieldTable<Self>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Self>(MechanicsVisualData::JsonFields());
        return table;
    }
};
struct BoxMechanicVisualData : PlainMechanicVisualData<BoxMechanicVisualData> {};
struct AppleMechanicVisualData : PlainMechanicVisualData<AppleMechanicVisualData> {};
struct IceMechanicVisualData : PlainMechanicVisualData<IceMechanicVisualData> {};
struct BlockedMechanicVisualData : PlainMechanicVisualData<BlockedMechanicVisualData> {};

// How a traced letter apple is tinted in one word state: its letter's text
// profile (none leaves the letter as it is) and the apple's tint.
struct TileHighlightColourConfigDataModel {
    WordState wordState = WordState::None;
    std::optional<TextColorProfile> letterTextProfile;
    SerializableColor tintColour;

    static const engine::JsonFieldTable<TileHighlightColourConfigDataModel>& JsonFields() {
        using M = TileHighlightColourConfigDataModel;
        using engine::JsonField;
        static const auto table = engine::MakeJsonFields<M>(JsonField("wordState", &M::wordState),
                                                            JsonField("letterTextProfile", &M::letterTextProfile),
                                                            JsonField("tintColour", &M::tintColour));
        return table;
    }
};

struct LetterAppleMechanicVisualData : MechanicsVisualData {
    std::optional<std::vector<TileHighlightColourConfigDataModel>> tileHighlightColours;

    static const engine::JsonFieldTable<LetterAppleMechanicVisualData>& JsonFields() {
        using M = LetterAppleMechanicVisualData;
        static const auto table = engine::MakeJsonFields<M>(
            MechanicsVisualData::JsonFields(), engine::JsonField("tileHighlightColours", &M::tileHighlightColours));
        return table;
    }
};

}  // namespace lexiburst
