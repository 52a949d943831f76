#pragma once

namespace lexiburst::app {

inline constexpr const char* kBootSceneName = "Lexiburst-Boot";

// Registers every scene the game has, the boot scene first.
void RegisterScenes();

}  // namespace lexiburst::app
