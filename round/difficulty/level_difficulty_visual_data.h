#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/ui/material.h"
#include "foundation/records/color_containers.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// The look of one level difficulty, served by the visual database
// "level_difficulty" under the difficulty tag.
struct LevelDifficultyVisualData : VisualDataModel {
    static constexpr std::string_view DatabaseID = "level_difficulty";

    // The material the difficulty's badges are drawn with, before `color`
    // tints a copy of it; authored as its name and shader.
    std::shared_ptr<engine::Material> baseMaterial;
    PackedRgbaColorContainer color;
    GameBackGroundColorContainer backgroundGradient;
    engine::Color panelColor = engine::Color::white();
    std::string difficultyText;

    static const engine::JsonFieldTable<LevelDifficultyVisualData>& JsonFields();
};

// The look of a difficulty tag; nullptr when it has none.
struct GetVisualDataForLevelDifficultyQry {
    static std::shared_ptr<LevelDifficultyVisualData> Execute(const std::string& tag);
};

}  // namespace lexiburst
