#pragma once

#include "engine/math/vector.h"
#include "presentation/tweens/path_tween_player.h"

namespace lexiburst {

// Moves a transform in world space along a quadratic Bézier arc in the x-y
// plane, with z along a straight line. The arc flattens as start and end
// line up on an axis and as they come closer.
class ArcPathTweenPlayer : public PathTweenPlayer, public ITweenPlayer<ArcPathTweenData, ArcPathTweenOverride> {
public:
    struct ArcLine {
        engine::Vector3 From;
        engine::Vector3 To;
    };

    using ITweenPlayer::Play;
    engine::TweenPtr Play(engine::Object* target, const ArcPathTweenData& data,
                          const ArcPathTweenOverride& overrides) const override;
    // The duration Play would use; 0 when the target is not a transform.
    // Nothing moves.
    float GetDuration(engine::Object* target, const ArcPathTweenData& data,
                      const ArcPathTweenOverride& overrides) const;
    // The arc's point for t: x-y on the curve (an overshooting t carries
    // only the two inner mixes past the ends), z on the straight line.
    static engine::Vector3 EvaluatePosition(engine::Vector3 from, engine::Vector3 to, engine::Vector3 control, float t);

    static ArcLine GetArcLine(const engine::Transform& target, const ArcPathTweenData& data,
                              const ArcPathTweenOverride& overrides);
    static engine::Vector3 GetControlPoint(const ArcLine& line, const ArcPathTweenData& data);

private:
    static float Duration(const ArcLine& line, engine::Vector3 control, const ArcPathTweenData& data);
};

}  // namespace lexiburst
