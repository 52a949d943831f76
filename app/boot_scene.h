#pragma once

#include <cstdint>
#include <optional>

#include "app/splash_scene.h"

namespace lexiburst::app {

inline constexpr const char* kBootSceneName = "Lexiburst-Boot";

// Registers every scene the game has, the boot scene first. A seed replaces
// the stored seed of the random generators for this run.
void RegisterScenes(std::optional<std::int32_t> seedOverride = std::nullopt);

}  // namespace lexiburst::app
