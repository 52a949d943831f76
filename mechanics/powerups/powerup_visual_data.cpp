/*
 * Lists the JSON keys of the powerups' visual records: the image and icon names on top of the base
 * visual fields, which the three specific kinds take over without adding their own.
 */
#include "mechanics/powerups/powerup_visual_data.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<PowerupVisualData>& PowerupVisualData::JsonFields() {
    using M = PowerupVisualData;
    using engine::JsonField;
    static const auto table = engine::MakeJsonFields<M>(
        VisualDataModel::JsonFields(), JsonField("powerupImage", &M::powerupImage),
        JsonField("powerupIcon", &M::powerupIcon));
    return table;
}

const engine::JsonFieldTable<FindTheWordPowerupVisualDataModel>& FindTheWordPowerupVisualDataModel::JsonFields() {
    // A field table is typed by its model, so each kind needs its own. Passing the parent's table
    // carries its fields over, so a field added there reaches this kind too.
    static const auto table = engine::MakeJsonFields<FindTheWordPowerupVisualDataModel>(PowerupVisualData::JsonFields());
    return table;
}

const engine::JsonFieldTable<CrossClearPowerupVisualData>& CrossClearPowerupVisualData::JsonFields() {
    static const auto table = engine::MakeJsonFields<CrossClearPowerupVisualData>(PowerupVisualData::JsonFields());
    return table;
}

const engine::JsonFieldTable<BoardBlastPowerupVisualDataModel>& BoardBlastPowerupVisualDataModel::JsonFields() {
    static const auto table = engine::MakeJsonFields<BoardBlastPowerupVisualDataModel>(PowerupVisualData::JsonFields());
    return table;
}

}  // namespace lexiburst
