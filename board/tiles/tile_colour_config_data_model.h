#pragma once

#include <memory>

#include "foundation/records/serializable_color.h"
#include "foundation/records/text_color_profile.h"

namespace lexiburst {

// The look of a tile: its colour and the style of its letter, plain and
// while selected.
struct TileVisualConfigDataModel {
    SerializableColor tileColour;
    std::shared_ptr<TextColorProfile> textProfile;          // nullptr: none set
    std::shared_ptr<TextColorProfile> selectedTextProfile;  // nullptr: none set
};

struct TileColourConfigDataModel {
    std::shared_ptr<TileVisualConfigDataModel> defaultTileVisuals;
    std::shared_ptr<TileVisualConfigDataModel> missionTileVisuals;
    SerializableColor tileIncorrectColor;
    SerializableColor tilePartiallyCorrectColor;
    SerializableColor tileCorrectColor;
};

}  // namespace lexiburst
