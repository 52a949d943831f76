#pragma once

namespace lexiburst::app {

// The scene the boot scene hands over to: the title, the loading bar, the
// start-up steps and the GDPR popup.
inline constexpr const char* kSplashSceneName = "Lexiburst-Splash";

void RegisterSplashScene();

}  // namespace lexiburst::app
