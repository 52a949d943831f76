#pragma once

#include "app/app_options.h"

namespace lexiburst::app {

// Opens the default sound device (headless too) for the engine's audio
// output. Without one, or under --no-audio, sounds are off: that is logged
// once and the game plays on.
void OpenDesktopAudio(const AppOptions& options);

// Lets the last sounds finish and closes the device.
void CloseDesktopAudio();

}  // namespace lexiburst::app
