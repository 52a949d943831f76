/*
 * Declares the component that animates a mission's tile. Selection, deselection and progress share
 * one set of tween handles and one recorded rest pose, and a reaction that starts first clears the
 * previous one through KillAndResetTweens. The scene references are resolved at each use.
 */
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "presentation/tweens/fade_tween_players.h"
#include "presentation/tweens/move_tween_players.h"
#include "presentation/tweens/scale_tween_player.h"
#include "presentation/tweens/tween_records.h"

namespace engine {
class Image;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace lexiburst {

// A mission display's reactions: a hop and a pulsing glow while the traced
// word would advance the mission, and a pop with a flash when it advances.
class MissionTileUiAnimationCtrl : public engine::Behaviour {
public:
    // The registry key under which ReparentVfxOnce looks for the effects' new parent.
    static constexpr const char* GameVfxParentKey = "GameVfxParent";

    engine::Ref<engine::SceneObject> moveRoot;
    engine::Ref<engine::SceneObject> scaleRoot;
    engine::Ref<engine::Image> glow;
    engine::Ref<engine::ParticleSystem> reactionEffect;
    engine::Ref<engine::ParticleSystem> glowEffect;
    // Multiplies the flash's target alpha for selection only, not for a progress update.
    float fadeAmountForSelectionFlash = 0.2f;
    MoveTweenData jumpUpMoveData;
    ScaleTweenData scaleData;
    FadeTweenData flashFadeData;
    FadeTweenData pulseFadeData;

    void PlayGoalIsInSelection();
    void PlayGoalIsNoLongerInSelection() { KillAndResetTweens(); }
    void PlayGoalUpdated();
    // Stops the effects and returns the tile to its rest pose, unselected. It may be called with
    // nothing running.
    void KillAndResetTweens();

    bool IsSelected() const { return _isSelected; }

protected:
    void Awake() override;
    // Disabling also ends the selection, so the next PlayGoalIsInSelection starts afresh.
    void OnDisable() override { KillAndResetTweens(); }

private:
    void ReparentVfxOnce();
    void SetGlowAlpha(float alpha);

    MoveTweenPlayer _moveTweenPlayer;
    ScaleTweenPlayer _scaleTweenPlayer;
    FadeImageTweenPlayer _fadeTweenPlayer;
    engine::TweenPtr _jumpUpTween;
    engine::TweenPtr _scaleTween;
    engine::TweenPtr _flashTween;
    // Filled by the selection flash's completion callback, so it stays empty while that flash
    // runs.
    engine::TweenPtr _pulseTween;
    // True after the first attempt, whether or not a parent was found.
    bool _reparentedVfx = false;
    bool _isSelected = false;
    engine::Vector3 _originalPosition;
    // Starts at one, so that a reset before Awake gives scaleRoot its unit scale.
    engine::Vector3 _originalScale = engine::Vector3::one();
};

}  // namespace lexiburst
