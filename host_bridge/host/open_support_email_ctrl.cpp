/*
 * Reads the settings afresh at each call, and hands OpenEmail null when the settings or their
 * legal section are absent.
 */
#include "host_bridge/host/open_support_email_ctrl.h"

#include "foundation/config/game_settings_config_state.h"

namespace lexiburst {

void OpenSupportEmailCtrl::OpenSupportEmail() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    const auto& legal = settings ? settings->legalConfig : nullptr;
    OpenEmail(legal ? legal->supportEmail : nullptr);
}

}  // namespace lexiburst
