#pragma once

#include <string>
#include <string_view>

#include "engine/json/json_fwd.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// The look of infinite lives: the icon the lives widgets put in place of the
// heart while a grant runs. One record in the "lives" database under
// "infinite_lives"; the icon is a sprite of the board's atlas
// ("Sprites/board"), drawn with the heart it stands in for.
struct InfiniteLivesVisualData : VisualDataModel {
    static constexpr std::string_view DatabaseID = "lives";
    static constexpr std::string_view RecordID = "infinite_lives";
    static constexpr std::string_view SpriteAtlas = "Sprites/board";

    std::string icon;

    static const engine::JsonFieldTable<InfiniteLivesVisualData>& JsonFields();
};

}  // namespace lexiburst
