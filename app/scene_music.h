#pragma once

#include <string>

namespace lexiburst::app {

// The sound configs of the scenes' music loops and of a button's tap.
inline constexpr const char* kMenuMusic = "MenuMusic";
inline constexpr const char* kLevelMusic = "LevelMusic";
inline constexpr const char* kButtonTap = "ButtonTap";

// An object that starts the scene's music loop once the scene's looks are
// loaded; the loop plays on its single source until another replaces it.
void AddSceneMusic(const std::string& soundConfigId);

}  // namespace lexiburst::app
