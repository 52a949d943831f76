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

    static const engine::JsonFieldTable<PowerupVisualData>& JsonFields() {
        using M = PowerupVisualData;
        using engine::JsonField;
        static const auto table = engine::MakeJsonFields<M>(
            VisualDataModel::JsonFields(), JsonField("powerupImage", &M::powerupImage),
            JsonField("powerupIcon", &M::powerupIcon));
        return table;
    }
};

struct FindTheWordPowerupVisualDataModel : PowerupVisualData {
    static const engine::JsonFieldTable<FindTheWordPowerupVisualDataModel>& JsonFields() {
        static const auto table = engine::MakeJsonFields<FindTheWordPowerupVisualDataModel>(PowerupVisualData::JsonFields());
        return table;
    }
};

struct CrossClearPowerupVisualData : PowerupVisualData {
    static const engine::JsonFieldTable<CrossClearPowerupVisualData>& JsonFields() {
        static const auto table = engine::MakeJsonFields<CrossClearPowerupVisualData>(PowerupVisualData::JsonFields());
        return table;
    }
};

struct BoardBlastPowerupVisualDataModel : PowerupVisualData {
    static const engine::JsonFieldTable<BoardBlastPowerupVisualDataModel>& JsonFields() {
        static const auto table = engine::MakeJsonFields<BoardBlastPowerupVisualDataModel>(PowerupVisualData::JsonFields());
        return table;
    }
};

}  // namespace lexiburst
