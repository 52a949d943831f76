/*
 * Maps the multiplier's sprites, font and bar colours to JSON, after the fields it inherits from
 * MechanicsVisualData.
 */
#include "mechanics/visuals/multiplier_mechanic_visual_data.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<MultiplierMechanicVisualData>& MultiplierMechanicVisualData::JsonFields() {
    using M = MultiplierMechanicVisualData;
    using engine::JsonField;
    // The quoted names are the keys in the data, so a member can be renamed freely, but changing a
    // key means changing the records too.
    static const auto table = engine::MakeJsonFields<M>(
        MechanicsVisualData::JsonFields(), JsonField("font", &M::font),
        JsonField("cellBannerFront", &M::cellBannerFront),
        JsonField("cellBannerFrontActivated", &M::cellBannerFrontActivated),
        JsonField("cellBannerBack", &M::cellBannerBack), JsonField("wordScoreBar", &M::wordScoreBar),
        JsonField("barColorLeft", &M::barColorLeft), JsonField("barColorRight", &M::barColorRight),
        JsonField("gColor", &M::gColor), JsonField("bColor", &M::bColor),
        JsonField("barColorPositiveHueDirection", &M::barColorPositiveHueDirection));
    return table;
}

}  // namespace lexiburst
