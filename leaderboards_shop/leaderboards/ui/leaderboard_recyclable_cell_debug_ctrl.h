#pragma once

#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_cell_ctrl.h"

namespace lexiburst {

// A bot row's simulation read-out, for tuning the bots. Shown only with the
// leaderboards debug flag and debug mode both on; hidden on the player row.
class LeaderboardRecyclableCellDebugCtrl : public engine::Behaviour {
public:
    engine::Ref<LeaderboardRecyclableCellCtrl> cell;
    engine::Ref<engine::SceneObject> debugObject;
    engine::Ref<engine::Text> debugText;

    // The read-out of one bot.
    static std::string ReadOut(const LeaderboardBotProgressionDataModel& bot);
    static bool Visible();

    void OnEnable() override;
    void OnDisable() override { _dataSet.Reset(); }

private:
    void Show(const std::shared_ptr<LeaderboardProfileCellData>& row);

    engine::Subscription _dataSet;
};

}  // namespace lexiburst
