#include "host_bridge/ads/show_no_ad_available_popup_cmd.h"

#include <memory>
#include <utility>

#include "foundation/ui/confirmation_popup_panel_data.h"
#include "foundation/ui/confirmation_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"

namespace lexiburst {

void ShowNoAdAvailablePopupCmd::Execute(std::function<void()> onComplete) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->HasPanel<ConfirmationPopupUIPanel>()) {
        if (onComplete) onComplete();
        return;
    }
    auto data = std::make_shared<ConfirmationPopupPanelData>();
    data->ConfirmationHeaderText = HeaderText;
    data->ConfirmationBodyText = BodyText;
    data->ShowDenyButton = false;
    data->CloseOnConfirm = true;
    data->CloseOnDeny = true;
    if (onComplete) {
        // The back key closes the popup through its deny path: the caller
        // hears of that close too, or it would wait for ever. The popup
        // answers once per showing, so only one of the two ever runs.
        auto shared = std::make_shared<std::function<void()>>(std::move(onComplete));
        data->ConfirmCallback.Add([shared] { (*shared)(); });
        data->DenyCallback.Add([shared] { (*shared)(); });
    }
    ui->PushPanel<ConfirmationPopupUIPanel>(data);
}

}  // namespace lexiburst
