#include "leaderboards_shop/shop/open_shop_cmd.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "foundation/ui/ui_manager.h"
#include "leaderboards_shop/shop/shop_ui_panel.h"

namespace lexiburst {

void OpenShopCmd::Execute(bool showCloseButton, std::function<void()> onShowComplete,
                          std::function<void()> onHideComplete) {
    UIManager* ui = UIManager::Instance();
    if (!ui) {
        engine::Log::Error("[OpenShopCmd] UIManager.Instance is null - cannot open shop");
    } else if (!ui->HasPanel<ShopUIPanel>()) {
        engine::Log::Error(
            "[OpenShopCmd] ShopUIPanel is not registered with UIManager. Make sure the ShopUIPanel prefab exists in "
            "the scene hierarchy under a Canvas.");
    } else {
        auto data = std::make_shared<ShopPanelData>();
        data->showCloseButton = showCloseButton;
        data->hideAction = std::move(onHideComplete);
        ui->PushPanel<ShopUIPanel>(std::move(data), std::move(onShowComplete));
        return;
    }
    if (onShowComplete) onShowComplete();
}

}  // namespace lexiburst
