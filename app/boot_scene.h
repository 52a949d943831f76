#pragma once

namespace lexiburst::app {

inline constexpr const char* kBootSceneName = "Lexiburst-Boot";
// Stands in for the splash screen until it exists: the scene the boot
// scene hands over to.
inline constexpr const char* kSplashSceneName = "Lexiburst-Splash";

// Registers every scene the game has, the boot scene first.
void RegisterScenes();

}  // namespace lexiburst::app
