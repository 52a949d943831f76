#pragma once

#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace lexiburst {

// The time left in the player's league, shown while its countdown runs.
class LeaderboardsLeagueCountdownCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> objects;
    engine::Ref<engine::Text> countdownText;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

private:
    void SetText(int secondsRemaining);

    engine::Subscription _simulationUpdate, _tick;
};

}  // namespace lexiburst
