/*
 * Watches the touch count each frame and raises an event once enough fingers have stayed down long
 * enough. Update starts or stops the CheckHold routine, CheckHold raises the event, and Cooldown
 * then makes Update idle for a while. The touchesDetected flag ties them together, so one hold
 * starts one timer.
 */
#include "foundation/debug/tap_detector.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/text/invariant_text.h"

namespace lexiburst {

TapDetector* TapDetector::Instance() {
    // The base must be named, as a plain Instance() would call this function again.
    if (TapDetector* existing = Singleton<TapDetector>::Instance()) return existing;
    return engine::SceneObject::Create("Tap Detector")->AddComponent<TapDetector>();
}

void TapDetector::Update() {
    if (isOnCooldown) return;
    const int count = engine::Input::touchCount();
    // Lifting a finger early cancels the timer: with the defaults, 4 touches falling to 3 after
    // 0.3 s never fire.
    if (count < requiredTouches && touchesDetected) {
        touchesDetected = false;
        StopRoutine(touchCoroutine);
        touchCoroutine = {};
        if (debugMode) engine::Log::Info("Touch count dropped below threshold");
    }
    if (count >= requiredTouches && !touchesDetected) {
        touchesDetected = true;
        touchStartTime = static_cast<float>(engine::Time::time);
        StopRoutine(touchCoroutine);
        touchCoroutine = StartRoutine(CheckHold());
        if (debugMode) engine::Log::Info("Detected " + std::to_string(count) + " simultaneous touches");
    }
    if (debugMode && count > 0) engine::Log::Info("Current touch count: " + std::to_string(count));
}

engine::Routine TapDetector::CheckHold() {
    co_await engine::WaitForSeconds{touchDuration};
    // Counts again after the wait, in case the touches changed since the last Update.
    if (touchesDetected && engine::Input::touchCount() >= requiredTouches) {
        if (debugMode)
            engine::Log::Info(std::to_string(requiredTouches) + " simultaneous touches held for " +
                              engine::FormatInvariant(touchDuration) + " seconds - triggering action");
        // Without handlers there is no cooldown, yet the same hold still cannot start another
        // timer.
        if (OnMultipleTouchesDetected.HasHandlers()) {
            OnMultipleTouchesDetected.Raise();
            StartRoutine(Cooldown());
        } else {
            engine::Log::Warning("No listeners for OnMultipleTouchesDetected event");
        }
    }
    // touchesDetected stays true here, so Update must first see the count drop before it times a
    // new hold.
    touchCoroutine = {};
}

engine::Routine TapDetector::Cooldown() {
    isOnCooldown = true;
    if (debugMode) engine::Log::Info("Starting cooldown period: " + engine::FormatInvariant(cooldownPeriod) + " seconds");
    co_await engine::WaitForSeconds{cooldownPeriod};
    isOnCooldown = false;
    if (debugMode) engine::Log::Info("Cooldown period ended - detector active again");
}

}  // namespace lexiburst
