#pragma once

#include "engine/tweens/tween.h"
#include "presentation/tweens/i_tween_player.h"
#include "presentation/tweens/tween_overrides.h"
#include "presentation/tweens/tween_records.h"

namespace lexiburst {

// What the two path players share.
class PathTweenPlayer {
public:
    virtual ~PathTweenPlayer() = default;
    // Sets the record's loops, unless its loop count is 0.
    static void ApplyLoopSettings(engine::Tween& tween, const PathTweenData& data);
};

// Moves a transform's world position along a path through the waypoints
// (the override's, when it gives some). A look-at turns the record's forward
// axis along the path, from the first frame on.
class WaypointPathTweenPlayer : public PathTweenPlayer,
                                public ITweenPlayer<WaypointPathTweenData, PathTweenOverride> {
public:
    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const WaypointPathTweenData& data,
                          const PathTweenOverride& overrides) const override;
};

}  // namespace lexiburst
