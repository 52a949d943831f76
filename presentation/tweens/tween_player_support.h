#pragma once

#include <optional>
#include <utility>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tweens/tween.h"
#include "foundation/math/ease_utils.h"
#include "presentation/tweens/base_tween_data.h"

namespace lexiburst {

// What every tween player shares: finding the kind of target it moves and
// giving a tween the record's common settings.
struct TweenPlayerSupport {
    // The transform of a scene object, or of a rect transform's object (the
    // transform's UI kind); none for any other target.
    static engine::Transform* TransformOf(engine::Object* target);

    static engine::EaseFunction Ease(EaseUtils::EaseType type);
    // OutBack (and its kin) overshooting by `overshoot` rather than the
    // usual 1.70158.
    static engine::EaseFunction Ease(EaseUtils::EaseType type, float overshoot);

    static void ApplySpeedBased(engine::Tween& tween, const BaseTweenData& data) {
        tween.SetSpeedBased(data.isSpeedBased);
    }
    static void ApplyEase(engine::Tween& tween, const BaseTweenData& data) { tween.SetEase(Ease(data.easeType)); }
    static void ApplyDelay(engine::Tween& tween, const BaseTweenData& data) { tween.SetDelay(data.delay); }
    static void ApplyUpdateType(engine::Tween& tween, const BaseTweenData& data) {
        tween.SetUpdate(data.updateType, tween.UnscaledTime());
    }
    // Loops only when the record sets them: 0 leaves the single play.
    static void ApplyLoops(engine::Tween& tween, const BaseTweenData& data) {
        if (data.loopCount != 0) tween.SetLoops(data.loopCount, data.loopType);
    }

    // What every simple player takes from its record: speed basis, ease,
    // delay, frame step and loops.
    static engine::TweenPtr ApplyTiming(engine::TweenPtr tween, const BaseTweenData& data) {
        ApplySpeedBased(*tween, data);
        ApplyEase(*tween, data);
        ApplyDelay(*tween, data);
        ApplyUpdateType(*tween, data);
        ApplyLoops(*tween, data);
        return tween;
    }

    template <typename T>
    static T Pick(const std::optional<T>& overridden, const T& authored) {
        return overridden ? *overridden : authored;
    }
};

}  // namespace lexiburst
