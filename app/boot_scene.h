#pragma once

#include <cstdint>
#include <optional>

namespace lexiburst::app {

inline constexpr const char* kBootSceneName = "Lexiburst-Boot";
// Stands in for the splash screen until it exists: the scene the boot
// scene hands over to.
inline constexpr const char* kSplashSceneName = "Lexiburst-Splash";

// Registers every scene the game has, the boot scene first. A seed replaces
// the stored seed of the random generators for this run.
void RegisterScenes(std::optional<std::int32_t> seedOverride = std::nullopt);

}  // namespace lexiburst::app
