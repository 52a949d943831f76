/*
 * Plays the selection burst and jostles a tile by moving its root out and back. Distance from the
 * hit sets both the strength and the delay of the push. A new reaction first completes the old
 * one, so it starts from rest.
 */
#include "board/tiles/tile_selected_animation_ctrl.h"

#include <algorithm>

#include "board/tiles/tile.h"
#include "engine/tweens/tweens.h"

namespace lexiburst {

void TileSelectedAnimationCtrl::PlaySelectionEffect() {
    if (engine::ParticleSystem* effect = selectionEffect.Get()) effect->Play();
}

void TileSelectedAnimationCtrl::PlayReaction(engine::Vector3 hitPosition, engine::Vector3 hitDirection,
                                             const TileJostleDto& jostleData) {
    const Tile* owner = tile();
    if (owner && owner->Falling()) return;
    if (jostleData.dontInterrupt && _isPlaying) return;
    // This must come before the flag is set below, because stopping a reaction clears it.
    StopReaction();
    engine::SceneObject* root = moveRoot.Get();
    if (!root) return;
    _isPlaying = true;

    const engine::Vector3 offset = transform().position() - hitPosition;
    const float distance = offset.magnitude();
    // No reach means no push: a zero maxDistance would divide by zero.
    const float t = jostleData.maxDistance > 0.0f ? distance / jostleData.maxDistance : 1.0f;
    // With maxDistance 4 and power 0.5, a tile 1 away has t = 0.25 and strength 0.375. Beyond 4
    // the floor of zero keeps the push from turning into a pull.
    const float strength = std::max(0.0f, 1.0f - t) * jostleData.power;
    const engine::Vector3 direction = distance > 0.00001f ? offset / distance : engine::Vector3::zero();
    const float blend = std::clamp(jostleData.directionBlend, 0.0f, 1.0f);
    // Blend 0 pushes along hitDirection, blend 1 straight away from the hit.
    const engine::Vector3 push = (hitDirection + (direction - hitDirection) * blend) * strength;
    // Clamping t caps the wait at maxDelay for tiles out of reach.
    const float delay = jostleData.maxDelay * std::clamp(t, 0.0f, 1.0f);

    engine::TweenPtr out = engine::Tweens::LocalMove(root->transform(), push, jostleData.inDuration);
    out->SetEase(EaseUtils::GetEaseFunction(jostleData.inEase));
    engine::TweenPtr back = engine::Tweens::LocalMove(root->transform(), engine::Vector3::zero(), jostleData.outDuration);
    back->SetEase(EaseUtils::GetEaseFunction(jostleData.outEase));

    auto sequence = engine::Tweens::Sequence();
    sequence->Append(out).Append(back);
    engine::Ref<TileSelectedAnimationCtrl> self(this);
    sequence->SetDelay(delay).SetLink(*root).OnComplete([self] {
        if (self) self->_isPlaying = false;
    });
    _reactionTween = sequence;
}

void TileSelectedAnimationCtrl::StopReaction() {
    if (!_reactionTween) return;
    engine::TweenPtr reaction = std::move(_reactionTween);
    // The member is emptied before the kill, so a nested call finds nothing to stop.
    _reactionTween.reset();
    if (reaction->IsActive()) reaction->Kill(true);
    // A reaction killed with its object never completed.
    _isPlaying = false;
}

}  // namespace lexiburst
