#pragma once

namespace lexiburst {

// What the engine-event manager runs at each frame-loop event and when the
// app's focus changes.
struct EngineEventCommands {
    // Nothing is hung on the frame steps yet.
    static void OnUpdate(float /*deltaTime*/) {}
    static void OnFixedStep(float /*fixedDeltaTime*/) {}
    static void OnAfterUpdate(float /*deltaTime*/) {}

    // On regaining focus, catches up on what time brought while the app was
    // away: lives, infinite lives, the timed reward boost, then the simulated
    // leaderboards. Losing focus while a life is on its way schedules the
    // life-ready reminder, in place of the one kept from before.
    static void OnApplicationFocusChanged(bool hasFocus);
};

}  // namespace lexiburst
