/*
 * Plays the pop of a cell by running one joined move and scale sequence for each listed transform.
 * Start and stop are guarded by the selected flag, and both finish the sequences still held before
 * they start new ones. Reset and disabling drop the sequences without finishing them and put the
 * transforms straight back to rest.
 */
#include "presentation/tile_visuals/cell_animation_ctrl.h"

#include <utility>

#include "engine/tweens/tween_sequence.h"
#include "engine/tweens/tweens.h"

namespace lexiburst {

void CellAnimationCtrl::AnimateSelectionStart() {
    if (_isSelected) return;
    // Must come before the z is set: completing a deselect still in flight runs CleanUp, which
    // would put z back to 0.
    KillRunningTweens(true);
    SetLocalZ(selectedMove.endValue.z);
    // No completion here, so the cell stays in the selected pose until it is let go.
    StartTweens(selectedMove, selectedScale, {});
    _isSelected = true;
}

void CellAnimationCtrl::AnimateSelectionStop() {
    if (!_isSelected) return;
    _isSelected = false;
    // Completed, not only killed: a quick trace must not leave a cell halfway
    // to its pop when the deselect tweens take over.
    KillRunningTweens(true);
    // The depth changes at once, ahead of the tweens, while x and y are left to them.
    SetLocalZ(0.0f);
    engine::Ref<CellAnimationCtrl> self(this);
    // Each object's sequence carries this callback, so CleanUp may run several times; it only
    // assigns rest values, so repeats change nothing.
    StartTweens(deselectedMove, deselectedScale, [self] {
        if (self) self->CleanUp();
    });
}

void CellAnimationCtrl::AnimateSelectionReset() {
    // Not completed, so no deselect callback fires; CleanUp is called directly instead.
    KillRunningTweens(false);
    CleanUp();
}

void CellAnimationCtrl::OnDisable() {
    KillRunningTweens(false);
    CleanUp();
}

void CellAnimationCtrl::KillRunningTweens(bool complete) {
    // Taken first: a completion may start tweens of its own.
    std::vector<engine::TweenPtr> running = std::move(_runningTweens);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _runningTweens.clear();
    for (const engine::TweenPtr& tween : running) {
        if (tween && tween->IsActive()) tween->Kill(complete);
    }
}

void CellAnimationCtrl::SetLocalZ(float z) {
    for (const auto& object : transformsToAnimate) {
        if (!object) continue;
        engine::Vector3 position = object->transform().localPosition;
        position.z = z;
        object->transform().localPosition = position;
    }
}

void CellAnimationCtrl::StartTweens(const MoveTweenData& move, const ScaleTweenData& scale,
                                    std::function<void()> onComplete) {
    for (const auto& object : transformsToAnimate) {
        engine::SceneObject* target = object.Get();
        if (!target) continue;
        auto sequence = engine::Tweens::Sequence();
        if (engine::TweenPtr moving = _movePlayer.Play(target, move)) sequence->Join(moving);
        if (engine::TweenPtr scaling = _scalePlayer.Play(target, scale)) sequence->Join(scaling);
        // Ties the sequence to the object it animates.
        sequence->SetLink(*target);
        if (onComplete) sequence->OnComplete(onComplete);
        _runningTweens.push_back(sequence);
    }
}

void CellAnimationCtrl::CleanUp() {
    for (const auto& object : transformsToAnimate) {
        if (!object) continue;
        object->transform().localScale = engine::Vector3::one();
        object->transform().localPosition = engine::Vector3::zero();
    }
}

}  // namespace lexiburst
