/*
 * Drives an outline shader with two values, visibility and packet life, which ApplyVisualState
 * writes to the lines together. Reaching the milestone sets both to 1 and runs packet life down; a
 * reset runs visibility down instead. Each start stops the other's tween, and both end in
 * FinishEffect, which zeroes the pair and hides the visual parent. The lines themselves are built
 * by the ComboMilestoneCtrl on the same object.
 */
#include "presentation/combo/combo_milestone_ctrl_moving.h"

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "foundation/math/ease_utils.h"
#include "foundation/waits/coroutine_utils.h"
#include "presentation/combo/combo_milestone_ctrl.h"
#include "presentation/vfx/trigger_screen_shake_camera_ctrl.h"

namespace lexiburst {

void ComboMilestoneCtrlMoving::Awake() {
    // References that are already set are kept; only missing ones are looked up on this object.
    if (!outlineRendererCtrl) outlineRendererCtrl = sceneObject()->GetComponent<GridOutlineRendererCtrl>();
    if (!screenShakeCameraCtrl) screenShakeCameraCtrl = sceneObject()->GetComponent<TriggerScreenShakeCameraCtrl>();
    _comboMilestoneCtrl = sceneObject()->GetComponent<ComboMilestoneCtrl>();
    visualParent = ComboMilestoneCtrl::ResolveVisualParent(visualParent.Get(), sceneObject());
    _packetLife = 0.0f;
    _visibility = 0.0f;
}

void ComboMilestoneCtrlMoving::OnEnable() {
    ApplyVisualState();
    engine::Ref<ComboMilestoneCtrlMoving> self(this);
    subscriptions() += GameEvents::BoardRevealed.Add([self] {
        // The outline is rebuilt on the same event; its new lines take the
        // state a frame later.
        if (self) CoroutineUtils::DelayedInvoke(*self.Get(), 1, [self] {
            if (self) self->ApplyVisualState();
        });
    });
}

void ComboMilestoneCtrlMoving::OnDisable() {
    // The two values stay where the tweens left them, and OnEnable writes them to the lines again.
    StopTweens();
}

void ComboMilestoneCtrlMoving::ApplyVisualState() {
    if (GridOutlineRendererCtrl* outline = outlineRendererCtrl.Get()) {
        for (const auto& ref : outline->LineRenderers()) {
            engine::LineRenderer* line = ref.Get();
            if (!line) continue;
            _propertyBlock.Clear();
            _propertyBlock.SetFloat(VisibilityShaderProperty, _visibility);
            _propertyBlock.SetFloat(PacketLifeShaderProperty, _packetLife);
            line->SetPropertyBlock(_propertyBlock);
        }
    }
    // This only ever switches the visual parent on. Hiding it is left to FinishEffect, which
    // zeroes visibility first so that this line cannot undo it.
    if (_visibility > 0.0f && visualParent && !visualParent->activeSelf()) visualParent->SetActive(true);
}

void ComboMilestoneCtrlMoving::EnsureOutline() {
    // The outline's owner may have been added after this effect woke.
    if (!_comboMilestoneCtrl) _comboMilestoneCtrl = sceneObject()->GetComponent<ComboMilestoneCtrl>();
    // Passing false reuses an outline that already has lines.
    if (_comboMilestoneCtrl) _comboMilestoneCtrl->EnsureOutlineGenerated(false);
}

void ComboMilestoneCtrlMoving::StopTweens() {
    if (_packetLifeTween) _packetLifeTween->Kill();
    if (_visibilityTween) _visibilityTween->Kill();
    _packetLifeTween.reset();
    _visibilityTween.reset();
}

void ComboMilestoneCtrlMoving::SetVisualParentActive(bool active) {
    if (visualParent) visualParent->SetActive(active);
}

void ComboMilestoneCtrlMoving::HandleMilestoneReached() {
    // The outline has to exist before ApplyVisualState, which reaches only the lines present at
    // that moment.
    EnsureOutline();
    StopTweens();
    _packetLife = 1.0f;
    _visibility = 1.0f;
    if (triggerScreenShakeOnMilestoneReached && screenShakeCameraCtrl) screenShakeCameraCtrl->TriggerConfiguredEffect();
    SetVisualParentActive(true);
    ApplyVisualState();
    engine::Ref<ComboMilestoneCtrlMoving> self(this);
    // Visibility stays at 1 for the whole run; only packet life falls, and FinishEffect then drops
    // visibility in one step.
    _packetLifeTween = engine::Tweens::To(
        [self] { return self ? self->_packetLife : 0.0f; },
        [self](float value) {
            if (!self) return;
            self->_packetLife = value;
            self->ApplyVisualState();
        },
        0.0f, effectDuration);
    _packetLifeTween->SetLink(*sceneObject()).OnComplete([self] {
        if (self) self->FinishEffect();
    });
}

// Does not restart or lengthen the run: the current values are written again, so lines just built
// pick them up. Once the effect has finished, both are 0 and it stays dark.
void ComboMilestoneCtrlMoving::HandleProgressedWhileAtMilestone() {
    EnsureOutline();
    ApplyVisualState();
}

void ComboMilestoneCtrlMoving::HandleComboReset() {
    StopTweens();
    engine::Ref<ComboMilestoneCtrlMoving> self(this);
    // Fades from the current visibility, so a reset during an earlier fade continues without a
    // jump. Packet life holds its last value until FinishEffect clears it.
    _visibilityTween = engine::Tweens::To(
        [self] { return self ? self->_visibility : 0.0f; },
        [self](float value) {
            if (!self) return;
            self->_visibility = value;
            self->ApplyVisualState();
        },
        0.0f, resetFadeDuration);
    _visibilityTween->SetEase(EaseUtils::OutSine).SetLink(*sceneObject()).OnComplete([self] {
        if (self) self->FinishEffect();
    });
}

void ComboMilestoneCtrlMoving::FinishEffect() {
    _packetLife = 0.0f;
    _visibility = 0.0f;
    ApplyVisualState();
    SetVisualParentActive(false);
}

void ComboMilestoneCtrlMoving::TurnOffEffectAndDespawn() {
    StopTweens();
    // The zeroed values are written while the lines are still shown; the outline is hidden after
    // that.
    FinishEffect();
    if (!_comboMilestoneCtrl) _comboMilestoneCtrl = sceneObject()->GetComponent<ComboMilestoneCtrl>();
    if (_comboMilestoneCtrl) _comboMilestoneCtrl->DespawnOutline();
}

}  // namespace lexiburst
