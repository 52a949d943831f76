/*
 * Puts the failed panel into its revive or failed look, at once or through tweens. Each change of
 * look first kills the running tweens, so a leftover resize can't overwrite the sizes just set.
 * The immediate failed look leaves a flag behind that OnEnable turns into a played sequence.
 */
#include "round/level_end/level_failed_display_animator_ctrl.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sequencer/sequencer_ctrl.h"

namespace lexiburst {

void LevelFailedDisplayAnimatorCtrl::OnEnable() {
    if (!pendingNoReviveSequence) return;
    // Cleared before playing, so one request plays once, however often the panel is enabled later.
    pendingNoReviveSequence = false;
    if (SequencerCtrl* sequence = sequencerNoRevive.Get()) sequence->Play();
}

void LevelFailedDisplayAnimatorCtrl::ResetDisplay() {
    KillTweens();
    SetSpacer(0.0f);
    SetFooter(footerDefaultSize);
    SetMissionAlpha(0.0f);
    ShowFailed(false);
}

void LevelFailedDisplayAnimatorCtrl::SetDisplayToLevelFailed() {
    KillTweens();
    SetMissionAlpha(1.0f);
    SetSpacer(resizeAdditive);
    // With a default of 200 and an additive of 80, the footer becomes 280 and the spacer 80.
    SetFooter(footerDefaultSize + resizeAdditive);
    ShowFailed(true);
    pendingNoReviveSequence = true;
}

// Expects the footer at its default height, as ResetDisplay leaves it, because the footer grows
// from its current size while the spacer goes to a fixed one.
engine::Routine LevelFailedDisplayAnimatorCtrl::AnimateToLevelFailed() {
    KillTweens();
    SetMissionAlpha(0.0f);
    SetSpacer(0.0f);
    ShowFailed(true);
    const engine::EaseFunction ease = EaseUtils::GetEaseFunction(resizeEase);
    if (engine::RectTransform* spacer = spacerObject.Get()) {
        const engine::Vector2 size = spacer->sizeDelta();
        _tweens.push_back(engine::Tweens::Size(*spacer, {size.x, resizeAdditive}, resizeDuration)->SetEase(ease).shared_from_this());
    }
    if (engine::RectTransform* footer = footerObject.Get()) {
        const engine::Vector2 size = footer->sizeDelta();
        _tweens.push_back(engine::Tweens::Size(*footer, {size.x, size.y + resizeAdditive}, resizeDuration)
                              ->SetEase(ease)
                              .shared_from_this());
    }
    if (engine::CanvasGroup* group = missionDisplay.Get())
        _tweens.push_back(engine::Tweens::Fade(*group, 1.0f, missionDisplayFadeDuration)
                              ->SetDelay(missionDisplayFadeDurationDelay)
                              .shared_from_this());
    // Stays empty without a sequencer, and the last wait is then skipped.
    engine::RoutineHandle played;
    if (SequencerCtrl* sequence = sequencer.Get()) played = sequence->Play();
    // Resize and sequence run side by side, so the routine lasts as long as the longer: 0.5 and 2
    // seconds end after about 2. The mission fade is not waited for.
    if (resizeDuration > 0.0f) co_await engine::WaitForSeconds{resizeDuration};
    if (played.IsRunning()) co_await played;
}

void LevelFailedDisplayAnimatorCtrl::ShowFailed(bool failed) {
    for (const auto& object : failedObjectsToEnable)
        if (engine::SceneObject* live = object.Get()) live->SetActive(failed);
    for (const auto& object : failedObjectsToDisable)
        if (engine::SceneObject* live = object.Get()) live->SetActive(!failed);
}

void LevelFailedDisplayAnimatorCtrl::SetSpacer(float height) {
    if (engine::RectTransform* spacer = spacerObject.Get()) spacer->SetSizeDelta({spacer->sizeDelta().x, height});
}

void LevelFailedDisplayAnimatorCtrl::SetFooter(float height) {
    if (engine::RectTransform* footer = footerObject.Get()) footer->SetSizeDelta({footer->sizeDelta().x, height});
}

void LevelFailedDisplayAnimatorCtrl::SetMissionAlpha(float alpha) {
    if (engine::CanvasGroup* group = missionDisplay.Get()) group->alpha = alpha;
}

void LevelFailedDisplayAnimatorCtrl::KillTweens() {
    for (const auto& tween : _tweens)
        if (tween) tween->Kill(false);
    _tweens.clear();
}

}  // namespace lexiburst
