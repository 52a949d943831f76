#pragma once

#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/widgets/gradient4.h"
#include "leaderboards_shop/leaderboards/ui/league_node_path_ctrl.h"

namespace lexiburst {

// The player's league: its title and the path of every tier with his own
// in focus.
class LeaderboardLeagueDisplayCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<Gradient4> titleGradient;
    engine::Ref<engine::Image> tierIcon;
    engine::Ref<engine::SceneObject> pathParent;
    // One tier's node: an object holding a LeagueNodePathCtrl. Without a
    // builder a bare node (its path segments and content, no drawing) stands.
    engine::Prefab nodePrefab;

    void Configure();
    const std::vector<engine::Ref<LeagueNodePathCtrl>>& nodes() const { return _nodes; }

    void OnEnable() override;
    void OnDisable() override { _simulationUpdate.Reset(); }

private:
    std::vector<engine::Ref<LeagueNodePathCtrl>> _nodes;
    engine::Subscription _simulationUpdate;
};

}  // namespace lexiburst
