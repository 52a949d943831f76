/*
 * Works in two ways chosen by type: the punch and single-axis kinds build a tween in
 * TriggerAnimation, while FullSpin builds none and is turned step by step in Update.
 * canSpinEndlessly links the two; TriggerAnimation sets it, so a FullSpin does not turn before a
 * trigger. A finished tween calls onCompleteAction directly, without advancing the target list.
 */
#include "presentation/ui_motion/rotate_animation.h"

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace lexiburst {

void RotateAnimation::TriggerAnimation(bool fromEnable, Callback onComplete, Callback onInitiate,
                                       engine::Ref<engine::RectTransform> newTarget, bool loopAnim) {
    if (fromEnable && !playOnEnable) return;
    if (newTarget) target = newTarget;
    onCompleteAction = std::move(onComplete);
    onInitiateAction = std::move(onInitiate);
    loop = loopAnim;
    // Here newTarget has replaced target as well; without one, a current target that is already
    // set is kept.
    if (!currentTarget || newTarget) currentTarget = target;
    engine::Transform* t = CurrentTransform();

    if (t && type != RotateAnimationType::FullSpin) {
        engine::TweenPtr tween;
        if (type == RotateAnimationType::PunchRotation) {
            engine::PunchSettings punch;
            punch.punch = {strength, strength, strength};
            punch.vibrato = vibrato;
            punch.elasticity = elasticity;
            tween = engine::Tweens::PunchRotation(*t, duration, punch);
        } else {
            // The other two angles keep their present values: from (0, 0, 30), RotateX with
            // endValue 90 aims at (90, 0, 30).
            engine::Vector3 euler = t->eulerAngles();
            if (type == RotateAnimationType::RotateX) euler.x = endValue;
            if (type == RotateAnimationType::RotateY) euler.y = endValue;
            if (type == RotateAnimationType::RotateZ) euler.z = endValue;
            tween = engine::Tweens::Rotate(*t, euler, duration, engine::RotateMode::FastBeyond360);
        }
        Configure(*tween, loop, false);
        tween->OnComplete([self = engine::Ref<RotateAnimation>(this)] {
            if (self && self->onCompleteAction) self->onCompleteAction();
        });
    }
    // Worked out anew on each accepted trigger, so triggering again with another type ends the
    // spin. Whether the object is active is sampled here, not in Update.
    canSpinEndlessly = type == RotateAnimationType::FullSpin && t && t->sceneObject() &&
                       t->sceneObject()->activeInHierarchy();
}

void RotateAnimation::Update() {
    UIAnimation::Update();
    if (!canSpinEndlessly) return;
    engine::Transform* t = CurrentTransform();
    if (!t) return;
    // At the default speed a frame of 0.02 seconds turns by -0.7 degrees, which keeps the speed
    // independent of the frame rate.
    const float turn = endlessSpinSpeed * engine::Time::unscaledDeltaTime;
    t->SetLocalRotation(t->localRotation() * engine::Quaternion::AngleAxis(turn, {0.0f, 0.0f, 1.0f}));
}

}  // namespace lexiburst
