#include "engine/core/application.h"

#include "engine/core/reset_registry.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
const bool kReset = ResetRegistry::Register([] {
    Application::Reset();
    Screen::Reset();
});
}

void Application::SetPaused(bool paused) {
    (void)kReset;
    if (isPaused == paused) return;
    isPaused = paused;
    World::BroadcastPause(paused);
}

void Application::SetFocused(bool focused) {
    if (isFocused == focused) return;
    isFocused = focused;
    World::BroadcastFocus(focused);
}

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
