#pragma once

#include <vector>

#include "engine/tweens/tween.h"

namespace engine {

// Steps every playing top-level tween in the frame step of its update type:
// Normal ones on FrameEvents::OnUpdate (frame step 3, after every
// behaviour's Update), Late ones on OnAfterUpdate (after every LateUpdate),
// Fixed ones on OnFixedStep by the fixed delta. Scaled tweens advance by the
// frame's scaled delta, unscaled ones by its real delta.
class TweenRunner {
public:
    static void Add(const TweenPtr& tween);
    // Steps the tweens of one update type by the time since that type's
    // last step (Fixed: by the fixed delta).
    static void Step(UpdateType type = UpdateType::Normal);

    // Kills the top-level tweens whose target is the given one; returns how
    // many. Tweens inside sequences are left to their sequence.
    static int Kill(const void* target, bool complete);
    static int KillAll(bool complete);
    static bool IsTweening(const void* target, bool onlyPlaying);
    static int ActiveCount();

    static void Reset();

private:
    static void EnsureHooked();
    static std::vector<TweenPtr> Snapshot();
};

}  // namespace engine
