#pragma once

#include "engine/scene/object.h"
#include "engine/tweens/tween.h"

namespace lexiburst {

// Turns an authored tween record into one running tween on a target. A
// player keeps nothing between plays: the caller holds the tween it gets
// back (to chain callbacks, kill it or wait for it) and kills it before
// starting another on the same target. The target is a scene object (its
// transform) or one of its components; a target of a kind the player cannot
// move gets none and nothing moves.
template <typename TData, typename TOverride>
class ITweenPlayer {
public:
    virtual ~ITweenPlayer() = default;
    virtual engine::TweenPtr Play(engine::Object* target, const TData& data, const TOverride& overrides) const = 0;
    engine::TweenPtr Play(engine::Object* target, const TData& data) const {
        return Play(target, data, TOverride::Default);
    }
};

}  // namespace lexiburst
