#pragma once

#include <vector>

#include "engine/tweens/tween.h"

namespace engine {

// Steps every playing top-level tween once per frame, on FrameEvents::
// OnUpdate (frame step 3, after every behaviour's Update). Scaled tweens
// advance by the frame's scaled delta, unscaled ones by its real delta.
class TweenRunner {
public:
    static void Add(const TweenPtr& tween);
    static void Step();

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
