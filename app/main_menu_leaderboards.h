#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst {
class MainMenuContentCtrl;
}

namespace lexiburst::app {

// The menu's leaderboards tab: the monthly global and local boards, the
// league with its tier path and countdown, the lock while the leaderboards
// are not open yet, the first-time explanation and the debug read-outs.

// "LeaderboardsContent" on the menu's canvas; its panel shows each time the
// tab opens.
engine::SceneObject* BuildLeaderboardsContent(engine::SceneObject& canvas, MainMenuContentCtrl& content);
// The introduction as a step of the menu's flow on `flow`: a hint on the
// leaderboards tab's button, then one back onto the path tab's.
void AddLeaderboardsIntroduction(engine::SceneObject& flow, engine::SceneObject& leaderboardsTab,
                                 engine::SceneObject& pathTab);

}  // namespace lexiburst::app
