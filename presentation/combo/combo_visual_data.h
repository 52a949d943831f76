#pragma once

#include "engine/math/color.h"
#include "presentation/text/multi_layer_text_colorisation_ctrl.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// The look of the combo text at one milestone level.
struct ComboVisualData : VisualDataModel {
    // How much larger the number is drawn than the word Combo.
    float comboNumberScale = 1.5f;
    MultiLayerTextColors colors;
    int particleBurstCount = 32;
    engine::Color particleGlowColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Color particleMotesMinColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color particleMotesMaxColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace lexiburst
