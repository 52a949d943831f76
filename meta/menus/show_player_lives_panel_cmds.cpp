/*
 * Asks the player about lives through a confirmation popup. Both commands pass their texts and
 * callbacks to one helper, which fills the popup's data and pushes it, so a change to the helper
 * affects both.
 */
#include "meta/menus/show_player_lives_panel_cmds.h"

#include <memory>

#include "foundation/ui/confirmation_popup_panel_data.h"
#include "foundation/ui/confirmation_popup_ui_panel.h"
#include "foundation/ui/ui_manager.h"

namespace lexiburst {

namespace {

void PushConfirmation(const char* header, const char* body, std::function<void()> onConfirm,
                      std::function<void()> onDeny) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->HasPanel<ConfirmationPopupUIPanel>()) return;
    auto data = std::make_shared<ConfirmationPopupPanelData>();
    data->ConfirmationHeaderText = header;
    data->ConfirmationBodyText = body;
    // Closing does not depend on a callback: a popup given none still closes on either button.
    data->CloseOnConfirm = true;
    data->CloseOnDeny = true;
    // An empty std::function throws when called, so it is not added. A caller may pass {} for an
    // action it does not need, as the menu's Play button does for deny.
    if (onConfirm) data->ConfirmCallback.Add(std::move(onConfirm));
    if (onDeny) data->DenyCallback.Add(std::move(onDeny));
    ui->PushPanel<ConfirmationPopupUIPanel>(data);
}

}  // namespace

void ShowPlayerLoseLivesPanelCmd::Execute(std::function<void()> onConfirmed, std::function<void()> onDeny) {
    PushConfirmation(HeaderText, BodyText, std::move(onConfirmed), std::move(onDeny));
}

// The two purchase callbacks are left unnamed and dropped; passing them has no effect.
void ShowPlayerAddLivePanelCmd::Execute(std::function<void()> onConfirmation, std::function<void()> onDeny,
                                        std::function<void()> /*onCoinPurchase*/,
                                        std::function<void()> /*onRewardedVideoPurchase*/) {
    PushConfirmation(HeaderText, BodyText, std::move(onConfirmation), std::move(onDeny));
}

}  // namespace lexiburst
