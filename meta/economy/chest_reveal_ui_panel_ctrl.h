#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "meta/economy/chest_config_data_model.h"
#include "meta/economy/chest_reveal_data_model.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace lexiburst {

// Shows what a chest gives, one line per coin reward, and claims it: the
// claim is recorded in the chest save, the coins are granted, the panel
// pops and OnChestClaimed is raised.
class ChestRevealUiPanelCtrl : public UIPanelCtrl {
public:
    engine::Ref<engine::RectTransform> rewardsContainer;
    engine::Prefab rewardItemPrefab;
    engine::Ref<engine::Button> btnClaim;
    std::shared_ptr<ChestRevealDataModel> chestRevealDataModel;
    std::optional<std::vector<std::shared_ptr<ChestRewardDataModel>>> currentRewards;

    void OnClaimClicked();
    // The reward lines shown now.
    const std::vector<engine::Ref<engine::SceneObject>>& RewardLines() const { return _rewardLines; }

protected:
    void ConfigureFromData() override;

private:
    void RemoveRewardLines();
    void AddCoinLine(const ChestRewardDataModel& reward);
    // False (and logged) when this chest was claimed before.
    bool RecordClaim(const std::shared_ptr<ChestScheduleDataModel>& chest);

    engine::Subscription _claim;
    std::vector<engine::Ref<engine::SceneObject>> _rewardLines;
};

}  // namespace lexiburst
