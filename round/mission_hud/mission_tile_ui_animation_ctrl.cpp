/*
 * Plays a tile's selection and progress reactions with tweens and particles. Each new reaction
 * first goes through KillAndResetTweens, which restores the pose recorded in Awake, so that it
 * never builds on a half-finished one. The _isSelected flag filters repeated selection calls and
 * tells the flash's completion callback whether a pulse is still wanted.
 */
#include "round/mission_hud/mission_tile_ui_animation_ctrl.h"

#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "foundation/hud/hud_element_registry.h"

namespace lexiburst {

void MissionTileUiAnimationCtrl::Awake() {
    SetGlowAlpha(0.0f);
    // The rest pose is read once, before a reaction moves the roots. Every reset writes it back.
    if (engine::SceneObject* root = moveRoot.Get()) _originalPosition = root->transform().localPosition;
    if (engine::SceneObject* root = scaleRoot.Get()) _originalScale = root->transform().localScale;
}

void MissionTileUiAnimationCtrl::SetGlowAlpha(float alpha) {
    if (engine::Image* image = glow.Get()) image->color.a = alpha;
}

void MissionTileUiAnimationCtrl::KillAndResetTweens() {
    if (engine::ParticleSystem* effect = glowEffect.Get()) effect->Stop();
    for (engine::TweenPtr* tween : {&_jumpUpTween, &_scaleTween, &_flashTween, &_pulseTween}) {
        if (*tween) (*tween)->Kill(false);
        // Dropping the handle keeps a later reset from killing the same tween again.
        tween->reset();
    }
    // Alpha, position and scale are restored after the kills, so that no running tween writes over
    // them.
    SetGlowAlpha(0.0f);
    _isSelected = false;
    if (engine::SceneObject* root = moveRoot.Get()) root->transform().localPosition = _originalPosition;
    if (engine::SceneObject* root = scaleRoot.Get()) root->transform().localScale = _originalScale;
}

void MissionTileUiAnimationCtrl::PlayGoalIsInSelection() {
    // The check of the traced word can ask for this repeatedly. Restarting each time would cut the
    // hop and flash short.
    if (_isSelected) return;
    KillAndResetTweens();
    // Must follow the reset, which clears the flag.
    _isSelected = true;
    if (engine::ParticleSystem* effect = glowEffect.Get()) effect->Play();
    _jumpUpTween = _moveTweenPlayer.Play(moveRoot.Get(), jumpUpMoveData);
    FadeTweenOverride flash;
    // With the default factor 0.2 and a targetAlpha of 1, this flash aims at 0.2. PlayGoalUpdated
    // uses the full targetAlpha.
    flash.TargetAlpha = flashFadeData.targetAlpha * fadeAmountForSelectionFlash;
    _flashTween = _fadeTweenPlayer.Play(glow.Get(), flashFadeData, flash);
    if (!_flashTween) return;
    // The pulse waits for the flash because both drive the glow's alpha. The component may be gone
    // by then, or the selection over, and in either case no pulse starts.
    _flashTween->OnComplete([self = engine::Ref<MissionTileUiAnimationCtrl>(this)] {
        MissionTileUiAnimationCtrl* ctrl = self.Get();
        if (!ctrl || !ctrl->_isSelected) return;
        ctrl->_pulseTween = ctrl->_fadeTweenPlayer.Play(ctrl->glow.Get(), ctrl->pulseFadeData);
    });
}

void MissionTileUiAnimationCtrl::ReparentVfxOnce() {
    if (_reparentedVfx) return;
    // Set before the lookup, so the search is made once even when no parent is registered. The
    // effects then stay where they are.
    _reparentedVfx = true;
    engine::Transform* parent = nullptr;
    if (!HudElementRegistry::TryGetElement(GameVfxParentKey, parent)) return;
    if (engine::ParticleSystem* effect = reactionEffect.Get()) effect->sceneObject()->SetParent(parent->sceneObject());
    if (engine::ParticleSystem* effect = glowEffect.Get()) {
        engine::SceneObject* object = effect->sceneObject();
        // Read before the move to the new parent, then given to the first child.
        const engine::Vector3 scale = object->transform().localScale;
        object->SetParent(parent->sceneObject());
        if (object->childCount() > 0) object->GetChild(0)->transform().localScale = scale;
    }
}

void MissionTileUiAnimationCtrl::PlayGoalUpdated() {
    ReparentVfxOnce();
    KillAndResetTweens();
    _scaleTween = _scaleTweenPlayer.Play(scaleRoot.Get(), scaleData);
    _flashTween = _fadeTweenPlayer.Play(glow.Get(), flashFadeData);
    if (engine::ParticleSystem* effect = glowEffect.Get()) effect->Play();
    if (engine::ParticleSystem* effect = reactionEffect.Get()) effect->Play();
}

}  // namespace lexiburst
