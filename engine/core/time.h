#pragma once

namespace engine {

// Frame timing, set by the frame loop at the start of each frame and read by
// everyone. Only the loop writes the frame values; callers may set timeScale,
// fixedDeltaTime and the target frame rate.
struct Time {
    static inline float deltaTime = 0.0f;           // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0.0f;   // real seconds of this frame
    static inline double time = 0.0;                // scaled seconds since start
    static inline double unscaledTime = 0.0;        // real seconds since start, frame-stamped
    static inline double fixedTime = 0.0;           // scaled time of the last fixed step
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // long stalls never run a burst of fixed steps
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;

    // Real time now, read from the clock at the moment of the call.
    static double realtimeSinceStartup();

    static void Reset();
};

struct Application;

}  // namespace engine
