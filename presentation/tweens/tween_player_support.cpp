/*
 * Resolves tween targets to transforms and supplies ease functions, including back eases with a
 * chosen overshoot. The out and in-out curves are derived from the in curve by mirroring, so one
 * formula sets the shape of all three.
 */
#include "presentation/tweens/tween_player_support.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace lexiburst {

namespace {

// The back eases with their overshoot as a parameter, the usual one giving
// the curves of EaseUtils.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
// InBack flipped in time and value: with s = 2, InBack(0.5) is -0.125, so OutBack(0.5) is 1.125.
float OutBack(float t, float s) { return 1.0f - InBack(1.0f - t, s); }
float InOutBack(float t, float s) {
    // InBack is 1 at t = 1, so both halves give 0.5 at the middle and the curve has no jump.
    return t < 0.5f ? InBack(2.0f * t, s) / 2.0f : 1.0f - InBack(2.0f * (1.0f - t), s) / 2.0f;
}

}  // namespace

engine::Transform* TweenPlayerSupport::TransformOf(engine::Object* target) {
    if (!target || !target->IsAlive()) return nullptr;
    if (auto* object = dynamic_cast<engine::SceneObject*>(target)) return &object->transform();
    // A rect transform without a scene object has no transform to give.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(target))
        return rect->sceneObject() ? &rect->sceneObject()->transform() : nullptr;
    return nullptr;
}

engine::EaseFunction TweenPlayerSupport::Ease(EaseUtils::EaseType type) { return EaseUtils::GetEaseFunction(type); }

engine::EaseFunction TweenPlayerSupport::Ease(EaseUtils::EaseType type, float overshoot) {
    switch (type) {
        case EaseUtils::EaseType::InBack:
            // The overshoot is captured by value, as the returned function outlives this call.
            return [overshoot](float t) { return InBack(t, overshoot); };
        case EaseUtils::EaseType::OutBack:
            return [overshoot](float t) { return OutBack(t, overshoot); };
        case EaseUtils::EaseType::InOutBack:
            return [overshoot](float t) { return InOutBack(t, overshoot); };
        // Other types ignore the overshoot and get their usual curve.
        default:
            return Ease(type);
    }
}

}  // namespace lexiburst
