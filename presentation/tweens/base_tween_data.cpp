/*
 * Builds the JSON table that ties tween keys to members, beginning with the fields of
 * VisualDataModel. The static local is built on the first call and shared by later ones, so the
 * returned reference stays valid.
 */
#include "presentation/tweens/base_tween_data.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<BaseTweenData>& BaseTweenData::JsonFields() {
    static const auto table = engine::MakeJsonFields<BaseTweenData>(
        VisualDataModel::JsonFields(), engine::JsonField("duration", &BaseTweenData::duration),
        engine::JsonField("isSpeedBased", &BaseTweenData::isSpeedBased),
        engine::JsonField("easeType", &BaseTweenData::easeType), engine::JsonField("delay", &BaseTweenData::delay),
        engine::JsonField("updateType", &BaseTweenData::updateType),
        engine::JsonField("loopCount", &BaseTweenData::loopCount),
        engine::JsonField("loopType", &BaseTweenData::loopType));
    return table;
}

}  // namespace lexiburst
