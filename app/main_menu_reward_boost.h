#pragma once

namespace engine {
class SceneObject;
}

namespace lexiburst::app {

// The timed reward boost's badge "RewardBoost" of the main menu's top bar,
// just under the coins beside the avatar: the boost icon and the time left,
// shown only while a boost runs.
void BuildRewardBoostBadge(engine::SceneObject& bar);

}  // namespace lexiburst::app
