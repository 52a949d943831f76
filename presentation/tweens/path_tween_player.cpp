/*
 * Builds a tween that carries a transform along waypoints and gives it the record's settings one
 * call at a time, ending with the look-at; a target without a transform gets null instead of a
 * tween.
 */
#include "presentation/tweens/path_tween_player.h"

#include "engine/tweens/tweens.h"
#include "presentation/tweens/tween_player_support.h"

namespace lexiburst {

void PathTweenPlayer::ApplyLoopSettings(engine::Tween& tween, const PathTweenData& data) {
    TweenPlayerSupport::ApplyLoops(tween, data);
}

engine::TweenPtr WaypointPathTweenPlayer::Play(engine::Object* target, const WaypointPathTweenData& data,
                                               const PathTweenOverride& overrides) const {
    using S = TweenPlayerSupport;
    engine::Transform* transform = S::TransformOf(target);
    if (!transform) return nullptr;
    // The duration comes from the record alone, as the override can replace only the waypoints.
    auto path = engine::Tweens::Path(*transform, S::Pick(overrides.Waypoints, data.waypoints), data.duration);
    path->SetPathType(data.pathType).SetPathMode(data.pathMode).SetResolution(data.resolution);
    S::ApplySpeedBased(*path, data);
    S::ApplyEase(*path, data);
    S::ApplyDelay(*path, data);
    path->SetClosed(data.closePath);
    S::ApplyUpdateType(*path, data);
    ApplyLoopSettings(*path, data);
    // The look-ahead has to be set before Goto, or the pose shown at time 0 would not use it.
    if (data.lookAt) {
        path->SetLookAhead(data.lookAhead, data.forwardDirection);
        // Shown at its start now, so the first frame already faces the way.
        path->Goto(0.0f, true);
    }
    return path;
}

}  // namespace lexiburst
