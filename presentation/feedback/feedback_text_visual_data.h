#pragma once

#include "engine/math/color.h"
#include "engine/math/color_json.h"
#include "presentation/text/multi_layer_text_colorisation_ctrl.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// One colour style of the praise text: its layers and its particles.
struct FeedbackTextVisualData : VisualDataModel {
    MultiLayerTextColors colors;
    int particleBurstCount = 32;
    engine::Color particleGlowColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Color particleMotesMinColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color particleMotesMaxColor{1.0f, 1.0f, 1.0f, 1.0f};

    static const engine::JsonFieldTable<FeedbackTextVisualData>& JsonFields();
};

}  // namespace lexiburst
