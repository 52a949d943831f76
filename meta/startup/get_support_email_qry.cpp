/*
 * Looks up the support e-mail in the current game settings, checking each level on the way for
 * null.
 */
#include "meta/startup/get_support_email_qry.h"

#include "foundation/config/game_settings_config_state.h"

namespace lexiburst {

std::shared_ptr<EmailDataModel> GetSupportEmailQry::Execute() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    if (!settings || !settings->legalConfig) return nullptr;
    return settings->legalConfig->supportEmail;
}

}  // namespace lexiburst
