#pragma once

#include <memory>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "meta/economy/chest_config_data_model.h"

namespace lexiburst {

class ChestCtrl;

// The level chest of the menu: it fills as levels are completed, through
// the initial schedule and then the repeating one, and opens the reveal
// panel once its goal is reached. It refreshes when it starts and after
// every claim while enabled.
class LevelChestCtrl : public engine::Behaviour {
public:
    engine::Ref<ChestCtrl> chestCtrl;
    bool canRevealChest = false;
    // The chest offered now; none before the first refresh that finds one.
    std::shared_ptr<ChestScheduleDataModel> chestScheduleDataModel;

    void HandleConfig();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnChestClicked();

    engine::Subscription _click;
};

}  // namespace lexiburst
