/*
 * Holds what the UI motions share: choosing a target, storing callbacks and stepping through a
 * list. Enabling resets the list and may trigger the first play; later entries reach
 * TriggerAnimation through AdvanceList. Completed calls that when completions pace the list, and
 * Update calls it when timing is on and the target's scale is back at its stored start.
 * currentInt, currentTarget and nextTargetReady carry the place in the list between these calls.
 */
#include "presentation/ui_motion/ui_animation.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace lexiburst {

void UIAnimation::OnEnable() {
    // Cleared so that the next trigger stores the scale afresh.
    startingScaleSet = false;
    if (FindTarget(true) && playOnEnable) TriggerAnimation(true, nullptr, nullptr, nullptr, loop);
}

bool UIAnimation::FindTarget(bool fromEnable) {
    if (fromEnable) {
        currentInt = 0;
        if (!targets.empty()) {
            usingListOfTargets = true;
            currentTarget = targets[0];
            return static_cast<bool>(currentTarget);
        }
    } else if (!targets.empty()) {
        // With three entries and currentInt at 3, a looping list goes back to entry 0; otherwise
        // currentTarget stays as it was.
        if (currentInt >= static_cast<int>(targets.size())) {
            if (!loop) return false;
            currentInt = 0;
        }
        // An entry that is null gives false; target is not tried in its place.
        currentTarget = targets[static_cast<std::size_t>(currentInt)];
        return static_cast<bool>(currentTarget);
    }
    if (!target) return false;
    currentTarget = target;
    return true;
}

bool UIAnimation::AcceptTrigger(bool fromEnable, Callback onComplete, Callback onInitiate,
                                const engine::Ref<engine::RectTransform>& newTarget, bool loopAnim) {
    if (fromEnable && !playOnEnable) return false;
    // Replaces currentTarget only; target and the list stay as they are.
    if (newTarget) currentTarget = newTarget;
    onCompleteAction = std::move(onComplete);
    onInitiateAction = std::move(onInitiate);
    loop = loopAnim;
    return true;
}

void UIAnimation::TriggerAnimation(bool fromEnable, Callback onComplete, Callback onInitiate,
                                   engine::Ref<engine::RectTransform> newTarget, bool loopAnim) {
    if (!AcceptTrigger(fromEnable, std::move(onComplete), std::move(onInitiate), newTarget, loopAnim)) return;
    RememberStartingScale();
    if (!delayBetweenCompletedAnims) StartTiming();
}

void UIAnimation::RememberStartingScale() {
    // The first reading stands until the next enabling, so a trigger in mid-tween does not take a
    // half-scaled value as the start.
    if (startingScaleSet) return;
    if (engine::Transform* t = CurrentTransform()) {
        startingScale = t->localScale;
        startingScaleSet = true;
    }
}

void UIAnimation::StartTiming() {
    delayTimer = 0.0f;
    timing = true;
    nextTargetReady = false;
}

void UIAnimation::Completed() {
    // The callback runs before the list advances, so it still sees the finished target as current.
    if (onCompleteAction) onCompleteAction();
    if (delayBetweenCompletedAnims) AdvanceList();
}

UIAnimation::Callback UIAnimation::CompletedLater() {
    return [self = engine::Ref<UIAnimation>(this)] {
        if (UIAnimation* animation = self.Get()) animation->Completed();
    };
}

void UIAnimation::AdvanceList() {
    if (!usingListOfTargets) return;
    // Update has already stepped to this entry; stepping again would skip one.
    if (nextTargetReady) {
        nextTargetReady = false;
        delay = delayInBetweenList;
        TriggerAnimation(false, onCompleteAction, onInitiateAction, nullptr, loop);
        return;
    }
    ++currentInt;
    if (FindTarget(false)) {
        // From the second entry on, the pause between entries overwrites the delay field, which
        // Configure reads for the new tween.
        delay = delayInBetweenList;
        // Both callbacks are handed on because a trigger overwrites them; leaving them out would
        // lose them for the later entries.
        TriggerAnimation(false, onCompleteAction, onInitiateAction, nullptr, loop);
    }
}

void UIAnimation::Update() {
    if (!timing) return;
    delayTimer += engine::Time::unscaledDeltaTime;
    if (delayTimer >= delayInBetweenList && !nextTargetReady) {
        // The list's next entry, found once; a list that has run out stops the timing.
        ++currentInt;
        if (!FindTarget(false)) {
            timing = false;
            return;
        }
        nextTargetReady = true;
    }
    const engine::Transform* t = CurrentTransform();
    // The length is squared, so 1e-10 means within 0.00001 of the starting scale; an exact
    // comparison could miss the return through rounding.
    if (t && (t->localScale - startingScale).sqrMagnitude() < 1e-10f) {
        timing = false;
        delayTimer = 0.0f;
        AdvanceList();
    }
}

void UIAnimation::StopAnimation() {
    engine::Transform* t = CurrentTransform();
    if (!t) return;
    // Killed before the scale is set, so that no running tween overwrites it.
    engine::Tweens::Kill(t, false);
    t->localScale = engine::Vector3::one();
}

void UIAnimation::Configure(engine::Tween& tween, bool endless, bool eased) const {
    tween.SetUnscaledTime(true);
    tween.SetDelay(delay);
    if (eased) tween.SetEase(EaseUtils::GetEaseFunction(easeType));
    tween.SetLoops(endless ? -1 : 1);
}

engine::Transform* UIAnimation::CurrentTransform() const {
    engine::RectTransform* rect = currentTarget.Get();
    return rect && rect->sceneObject() ? &rect->sceneObject()->transform() : nullptr;
}

}  // namespace lexiburst
