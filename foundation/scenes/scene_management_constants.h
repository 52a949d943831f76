/*
 * Gives the main menu and gameplay scene names as compile-time string views.
 */
#pragma once

#include <string_view>

namespace lexiburst {

struct SceneManagementConstants {
    static constexpr std::string_view Scene_MainMenu = "Lexiburst-MainMenu";
    static constexpr std::string_view Scene_Gameplay = "Lexiburst-Gameplay2D";
};

}  // namespace lexiburst
