#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/ease_utils.h"

namespace lexiburst {

// Base of the small UI motions (fade, move, rotate, scale, shake, colour
// wave): one target rectangle, or a list of them played one after another,
// on unscaled time. Each kind builds its own tween in TriggerAnimation.
class UIAnimation : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    bool playOnEnable = true;
    bool logsOn = false;
    engine::Ref<engine::RectTransform> target;
    std::vector<engine::Ref<engine::RectTransform>> targets;  // non-empty: list mode
    bool loop = true;
    float duration = 0.5f;
    int vibrato = 4;
    float elasticity = 1.0f;
    EaseUtils::EaseType easeType = EaseUtils::EaseType::InOutSine;
    float delay = 0.0f;
    // True: the next list target starts when the last animation completes;
    // false: it is timed by delayInBetweenList and the scale coming back.
    bool delayBetweenCompletedAnims = true;
    float delayInBetweenList = 0.0f;
    Callback onCompleteAction;
    Callback onInitiateAction;

    engine::Ref<engine::RectTransform> currentTarget;
    int currentInt = 0;
    bool usingListOfTargets = false;
    float delayTimer = 0.0f;
    bool timing = false;
    bool nextTargetReady = false;
    engine::Vector3 startingScale;
    bool startingScaleSet = false;

    // From enabling it starts the list over; otherwise it takes the list's
    // current entry (past the end: the first again when looping, else
    // nothing) or the single target. False when there is none.
    virtual bool FindTarget(bool fromEnable);
    virtual void TriggerAnimation(bool fromEnable, Callback onComplete = nullptr, Callback onInitiate = nullptr,
                                  engine::Ref<engine::RectTransform> newTarget = nullptr, bool loopAnim = true);
    // Kills the current target's tweens without completing them and gives
    // it its natural scale back.
    virtual void StopAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }
    void Update() override;

    // What a kind's trigger does first: false when it must not play (from
    // enabling without playOnEnable); otherwise takes the new target and
    // keeps the callbacks and the loop flag.
    bool AcceptTrigger(bool fromEnable, Callback onComplete, Callback onInitiate,
                       const engine::Ref<engine::RectTransform>& newTarget, bool loopAnim);
    void RememberStartingScale();
    // Starts the timing that paces the list when completions do not.
    void StartTiming();
    // A kind's tween completed: the callback, then (when completions pace
    // the list) the next target.
    void Completed();
    // Completed() for a tween to call, safe once this behaviour is gone.
    Callback CompletedLater();
    void AdvanceList();
    // The common settings of a kind's tween: unscaled, the delay, endless
    // loops or one play, and with `eased` the ease.
    void Configure(engine::Tween& tween, bool endless, bool eased) const;
    engine::Transform* CurrentTransform() const;
};

}  // namespace lexiburst
