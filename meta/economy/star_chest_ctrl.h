#pragma once

#include <memory>

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "meta/economy/chest_config_data_model.h"

namespace lexiburst {

class ChestCtrl;

// The star chest of the menu: unlocked by levels completed, it then fills
// with the stars collected, through the initial schedule and then the
// repeating one. It refreshes when it starts and after every claim while
// enabled.
class StarChestCtrl : public engine::Behaviour {
public:
    engine::Ref<ChestCtrl> chestCtrl;
    bool canRevealChest = false;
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
