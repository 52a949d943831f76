#pragma once

namespace lexiburst::app {

inline constexpr const char* kMainMenuSceneName = "Lexiburst-MainMenu";

// The main menu: the level path, the Play button, the tabs and the settings.
void RegisterMainMenuScene();

}  // namespace lexiburst::app
