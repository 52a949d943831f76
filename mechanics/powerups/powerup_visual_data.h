#pragma once

#include <string>

#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// How a powerup shows: its large picture for panels and its button icon,
// both drawn with the board's items ("Sprites/board"). One record per
// powerup in the "powerups" database, under the powerup's id.
struct PowerupVisualData : VisualDataModel {
    static constexpr const char* ImageAtlas = "Sprites/board";
    static constexpr const char* IconAtlas = "Sprites/board";

    std::string powerupImage;
    std::string powerupIcon;

    static const engine::JsonFieldTable<PowerupVisualData>& JsonFields();
};

struct FindTheWordPowerupVisualDataModel : PowerupVisualData {
    static const engine::JsonFieldTable<FindTheWordPowerupVisualDataModel>& JsonFields();
};

struct CrossClearPowerupVisualData : PowerupVisualData {
    static const engine::JsonFieldTable<CrossClearPowerupVisualData>& JsonFields();
};

struct BoardBlastPowerupVisualDataModel : PowerupVisualData {
    static const engine::JsonFieldTable<BoardBlastPowerupVisualDataModel>& JsonFields();
};

}  // namespace lexiburst
