#pragma once

#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "foundation/records/serializable_color.h"
#include "foundation/records/text_color_profile.h"

namespace lexiburst {

// A word state paired with the letter style and tint of its tiles. Authored
// data may carry them; the tile highlight reads its colours elsewhere.
struct TileHighlightColourConfigDataModel {
    int wordState = 0;
    std::shared_ptr<TextColorProfile> letterTextProfile;
    SerializableColor tintColour;

    static const engine::JsonFieldTable<TileHighlightColourConfigDataModel>& JsonFields();
};

// The same pairing with the letter style named by its resource path.
struct TileHighlightColourScriptableObjectConfigDataModel {
    int wordState = 0;
    std::string letterTextProfile;
    SerializableColor tintColour;

    static const engine::JsonFieldTable<TileHighlightColourScriptableObjectConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
