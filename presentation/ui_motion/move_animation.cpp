/*
 * Turns a trigger into one position tween, in local or world space, on the target that the base
 * class holds. The optional start position is applied first, then onInitiateAction runs, and only
 * then is the end point worked out and the tween built. Completion calls onCompleteAction directly
 * and does not advance the target list.
 */
#include "presentation/ui_motion/move_animation.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace lexiburst {

void MoveAnimation::TriggerAnimation(bool fromEnable, Callback onComplete, Callback onInitiate,
                                     engine::Ref<engine::RectTransform> newTarget, bool loopAnim) {
    if (!AcceptTrigger(fromEnable, std::move(onComplete), std::move(onInitiate), newTarget, loopAnim)) return;
    // Needed only when neither enabling nor newTarget has supplied a target.
    if (!currentTarget) FindTarget(false);
    engine::Transform* t = CurrentTransform();
    if (!t) return;

    if (useStartPosition) {
        // Placed on its start at once (and snapped), so it is never seen
        // between where it stood and where the move begins.
        engine::Vector3 at = localMove ? t->localPosition : t->position();
        at.x = std::round(targetPositionStart);
        if (localMove)
            t->localPosition = at;
        else
            t->SetPosition(at);
    }
    if (onInitiateAction) onInitiateAction();

    // Read after the callback, so a position it changes is taken into account. The single-axis
    // kinds replace one component: from (10, 20, 0), MoveX with targetPositionSingle 100 ends at
    // (100, 20, 0). MoveAll also takes z to 0.
    engine::Vector3 end = localMove ? t->localPosition : t->position();
    switch (type) {
        case MoveAnimationType::MoveAll: end = {targetPositionVector.x, targetPositionVector.y, 0.0f}; break;
        case MoveAnimationType::MoveX: end.x = targetPositionSingle; break;
        case MoveAnimationType::MoveY: end.y = targetPositionSingle; break;
        case MoveAnimationType::MoveZ: end.z = targetPositionSingle; break;
    }
    auto tween = localMove ? engine::Tweens::LocalMove(*t, end, duration, snapping)
                           : engine::Tweens::Move(*t, end, duration, snapping);
    Configure(*tween, loop, true);
    // self is tested again at completion, since the behaviour may be gone by then.
    tween->OnComplete([self = engine::Ref<MoveAnimation>(this)] {
        if (self && self->onCompleteAction) self->onCompleteAction();
    });
}

}  // namespace lexiburst
