#include "presentation/tweens/scale_tween_player.h"

#include "engine/tweens/tweens.h"

namespace lexiburst {

engine::TweenPtr ScaleTweenPlayer::Play(engine::Transform& target, const ScaleTweenData& data) {
    Kill();
    _tween = engine::Tweens::Scale(target, data.endValue, data.duration);
    data.ApplyTo(*_tween);
    return _tween;
}

void ScaleTweenPlayer::Kill() {
    if (_tween && _tween->IsActive()) _tween->Kill(false);
    _tween.reset();
}

}  // namespace lexiburst
