#pragma once

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "engine/scene/routine.h"
#include "foundation/singletons/singleton.h"

namespace lexiburst {

// Recognises several fingers held on the screen for a while (four for half
// a second by default), the gesture that opens the debug tools. After firing
// it rests for a cooldown, and a hold that stays down through the cooldown
// does not fire again: the fingers must lift first. One instance lives across
// scenes.
class TapDetector : public Singleton<TapDetector> {
public:
    int requiredTouches = 4;
    float touchDuration = 0.5f;   // seconds of game time
    float cooldownPeriod = 5.0f;  // seconds of game time
    bool debugMode = false;       // log what it sees

    static inline engine::Event<> OnMultipleTouchesDetected;

    TapDetector() { dontDestroyOnLoad = true; }

    // The instance, made on a new object "Tap Detector" when there is none.
    static TapDetector* Instance();

    // Negative values count as 0.
    void SetCooldownPeriod(float seconds) { cooldownPeriod = seconds < 0.0f ? 0.0f : seconds; }

    bool TouchesDetected() const { return touchesDetected; }
    bool IsOnCooldown() const { return isOnCooldown; }

protected:
    void Update() override;

private:
    engine::Routine CheckHold();
    engine::Routine Cooldown();

    bool touchesDetected = false;
    float touchStartTime = 0.0f;
    engine::RoutineHandle touchCoroutine;
    bool isOnCooldown = false;

    static inline const bool _eventReset =
        engine::ResetRegistry::Register([] { OnMultipleTouchesDetected.Clear(); });
};

}  // namespace lexiburst
