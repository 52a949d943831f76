/*
 * Defines the shared events and the state changes that must reach World. SetPaused and SetFocused
 * ignore a value already in force, and store a new one before the broadcast, so a behaviour that
 * checks the flag while being told sees the new state.
 */
#include "engine/core/application.h"

#include "engine/scene/world.h"

namespace engine {

const char* RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

Event<> Application::quitting;
Event<int, int> Screen::sizeChanged;

void Application::SetPaused(bool paused) {
    if (isPaused == paused) return;
    isPaused = paused;
    World::BroadcastPause(paused);
}

void Application::SetFocused(bool focused) {
    if (isFocused == focused) return;
    isFocused = focused;
    World::BroadcastFocus(focused);
}

// Sets the flags directly, so no behaviour is told, and drops the listeners of `quitting`. The
// values repeat the header's initialisers and must be changed together with them.
void Application::Reset() {
    version = "0.1.0";
    identifier = "com.brightfen.lexiburst";
    productName = "Lexiburst";
    platform = RuntimePlatform::LinuxPlayer;
    runInBackground = false;
    targetFrameRate = -1;
    isFocused = true;
    isPaused = false;
    _quitRequested = false;
    quitting.Clear();
}

}  // namespace engine
