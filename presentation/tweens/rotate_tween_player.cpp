#include "presentation/tweens/rotate_tween_player.h"

#include "engine/tweens/tweens.h"

namespace lexiburst {

engine::TweenPtr RotateTweenPlayer::Play(engine::Transform& target, const RotateTweenData& data) {
    Kill();
    _tween = engine::Tweens::Rotate(target, data.endValue, data.duration);
    data.ApplyTo(*_tween);
    return _tween;
}

void RotateTweenPlayer::Kill() {
    if (_tween && _tween->IsActive()) _tween->Kill(false);
    _tween.reset();
}

}  // namespace lexiburst
