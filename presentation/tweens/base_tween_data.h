#pragma once

#include "engine/json/json_fwd.h"
#include "engine/tweens/tween.h"
#include "foundation/math/ease_utils.h"
#include "presentation/visual_data/visual_data_model.h"

namespace lexiburst {

// How an authored tween runs, fetched by visual id like any other look.
struct BaseTweenData : VisualDataModel {
    float duration = 1.0f;  // seconds, or units per second when speed-based
    bool isSpeedBased = false;
    EaseUtils::EaseType easeType = EaseUtils::EaseType::OutBack;
    float delay = 0.0f;
    engine::UpdateType updateType = engine::UpdateType::Normal;
    int loopCount = 0;  // 0: loops are not set; -1: endless
    engine::LoopType loopType = engine::LoopType::Restart;

    static const engine::JsonFieldTable<BaseTweenData>& JsonFields();
};

}  // namespace lexiburst
