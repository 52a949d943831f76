#pragma once

#include <string>

namespace lexiburst::app {

// The notice that nothing of this run can be saved (its data folder cannot
// be written): said once in the game, over whatever scene is showing, until
// the player closes it. It stays across scene loads, since the splash that
// is showing at the start gives way to the menu or the tutorial on its own.
void ShowUnsavedNotice(const std::string& folder, const std::string& reason);

// The button that closes it, for scripted checks.
inline constexpr const char* kUnsavedNoticeButton = "UnsavedNoticeOk";

}  // namespace lexiburst::app
