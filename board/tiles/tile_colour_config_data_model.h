#pragma once

#include <memory>
#include <vector>

#include "engine/json/json_fwd.h"
#include "foundation/records/serializable_color.h"
#include "foundation/records/text_color_profile.h"

namespace lexiburst {

// The look of a tile: its colour and the style of its letter, plain and
// while selected.
struct TileVisualConfigDataModel {
    SerializableColor tileColour;
    std::shared_ptr<TextColorProfile> textProfile;          // nullptr: none set
    std::shared_ptr<TextColorProfile> selectedTextProfile;  // nullptr: none set

    static const engine::JsonFieldTable<TileVisualConfigDataModel>& JsonFields();
};

struct TileColourConfigDataModel {
    std::shared_ptr<TileVisualConfigDataModel> defaultTileVisuals;
    // The colour sets letter missions take, in mission order.
    std::vector<std::shared_ptr<TileVisualConfigDataModel>> missionTileVisuals;
    SerializableColor tileIncorrectColor;
    SerializableColor tilePartiallyCorrectColor;
    SerializableColor tileCorrectColor;

    static const engine::JsonFieldTable<TileColourConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
