#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace lexiburst {
class FlowCtrl;
class LevelCompleteStarDisplayCtrl;
}

namespace lexiburst::app {

// The HUD registry's name for the summary's star badge.
inline constexpr std::string_view kLevelCompleteStarBadgeId = "LevelCompleteStarBadge";

// The panels that end a round, on the gameplay scene's panel canvas: "no
// moves left", the failed panel with its revive offer, the won round's
// popup and its summary, the popup announcing what a reward schedule gave,
// and the rating asked after chosen levels.
struct LevelEndPanels {
    // The summary's star badge, which the celebration's stars fly into.
    LevelCompleteStarDisplayCtrl* starBadge = nullptr;
    // The popups that follow the summary (rewards, then the rating), run
    // once the celebration over it is done.
    FlowCtrl* levelCompleteFlow = nullptr;
};
LevelEndPanels BuildLevelEndPanels(engine::SceneObject& canvas);

}  // namespace lexiburst::app
