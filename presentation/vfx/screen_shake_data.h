#pragma once

#include <cstdint>

#include "engine/json/json_fwd.h"
#include "engine/tweens/vibration_tween.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

enum class ScreenShakeIntensity : std::int32_t { Low = 0, Medium = 1, High = 2, Mega = 3 };

// How one shake feels; strength and vibrato are drawn from their ranges per
// shake so repeated shakes never look alike.
struct ScreenShakeData {
    float duration = 1.0f;
    float delay = 0.0f;
    float strengthMin = 0.1f;
    float strengthMax = 0.2f;
    int vibratoMin = 15;
    int vibratoMax = 25;
    float randomness = 66.0f;  // degrees
    engine::ShakeRandomnessMode mode = engine::ShakeRandomnessMode::Harmonic;
    bool fadeOut = true;

    static const engine::JsonFieldTable<ScreenShakeData>& JsonFields();
};

// The authored asset: shake settings live in the visual databases as JSON.
struct ScreenShakeDataObject : VisualDataModel {
    lexiburst::ScreenShakeData ScreenShakeData;

    static const engine::JsonFieldTable<ScreenShakeDataObject>& JsonFields();
};

// One shake to play: the ranges of its data resolved.
struct ScreenShakeInstance {
    float strength = 0.0f;
    int vibrato = 0;
    ScreenShakeData data;

    // Strength in [strengthMin, strengthMax], vibrato in [vibratoMin,
    // vibratoMax), both from the engine's shared generator; an empty vibrato
    // range gives vibratoMin.
    static ScreenShakeInstance From(const ScreenShakeData& data);
};

// A short zoom of the orthographic camera in and back out.
struct CameraPunchData {
    float duration = 0.2f;
    float zoomAmount = 0.18f;  // orthographic units
    int vibrato = 5;           // kept for the authored format; the punch does not read it
    float elasticity = 0.45f;  // 0..1

    static const engine::JsonFieldTable<CameraPunchData>& JsonFields();
};

}  // namespace lexiburst
