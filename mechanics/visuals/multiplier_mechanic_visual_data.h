#pragma once

#include <string>

#include "foundation/records/serializable_color.h"
#include "mechanics/visuals/mechanics_visual_data.h"

namespace lexiburst {

// How the multiplier mechanic shows: its banner on the cell (front, front
// while the cell is marked for clear, back) and in the current-word panel
// the score bar and its gradient. Sprites by their names in the board atlas.
struct MultiplierMechanicVisualData : MechanicsVisualData {
    std::string font;
    std::string cellBannerFront;
    std::string cellBannerFrontActivated;
    std::string cellBannerBack;
    std::string wordScoreBar;
    SerializableColor barColorLeft;  // empty: white
    SerializableColor barColorRight;  // empty: white
    SerializableColor gColor;  // empty: white
    SerializableColor bColor;  // empty: white
    bool barColorPositiveHueDirection = false;

    static const engine::JsonFieldTable<MultiplierMechanicVisualData>& JsonFields();
};

}  // namespace lexiburst
