/*
 * Wraps the given chest schedule in a new data model and hands it to a reveal panel; without a UI
 * manager it logs an error and opens nothing.
 */
#include "meta/economy/show_chest_reveal_panel_cmd.h"

#include "engine/core/log.h"
#include "foundation/ui/ui_manager.h"
#include "meta/economy/chest_reveal_data_model.h"
#include "meta/economy/chest_reveal_ui_panel_ctrl.h"

namespace lexiburst {

void ShowChestRevealPanelCmd::Execute(std::shared_ptr<ChestScheduleDataModel> chestScheduleDataModel) {
    UIManager* ui = UIManager::Instance();
    if (!ui) {
        engine::Log::Error("[ShowChestRevealPanelCmd] No UIManager: the chest cannot be revealed");
        return;
    }
    auto data = std::make_shared<ChestRevealDataModel>();
    data->ChestScheduleDataModel = std::move(chestScheduleDataModel);
    ui->PushPanel<ChestRevealUiPanelCtrl>(std::move(data));
}

}  // namespace lexiburst
