#pragma once

#include <string>

#include "foundation/records/serializable_color.h"
#include "mechanics/visuals/mechanics_visual_data.h"

namespace lexiburst {

// How the multiplier mechanic shows in the current-word panel: the score
// bar's sprite (by its name in the board atlas) and its gradient.
struct MultiplierMechanicVisualData : MechanicsVisualData {
    std::string wordScoreBar;
    SerializableColor barColorLeft;  // empty: white
    SerializableColor barColorRight;  // empty: white
    SerializableColor gColor;  // empty: white
    SerializableColor bColor;  // empty: white
    bool barColorPositiveHueDirection = false;

    static const engine::JsonFieldTable<MultiplierMechanicVisualData>& JsonFields() {
        using M = MultiplierMechanicVisualData;
        using engine::JsonField;
        static const auto table = engine::MakeJsonFields<M>(
            MechanicsVisualData::JsonFields(), JsonField("wordScoreBar", &M::wordScoreBar),
            JsonField("barColorLeft", &M::barColorLeft), JsonField("barColorRight", &M::barColorRight),
            JsonField("gColor", &M::gColor), JsonField("bColor", &M::bColor),
            JsonField("barColorPositiveHueDirection", &M::barColorPositiveHueDirection));
        return table;
    }
};

}  // namespace lexiburst
