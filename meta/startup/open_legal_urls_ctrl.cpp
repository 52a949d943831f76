/*
 * Opens the privacy policy or the terms of service at the address the game settings hold at the
 * time of the call.
 */
#include "meta/startup/open_legal_urls_ctrl.h"

#include <memory>
#include <string>

#include "foundation/config/game_settings_config_state.h"

namespace lexiburst {

namespace {

// The pointer is borrowed from the settings, so use it at once and do not keep it.
const LegalConfigDataModel* LegalConfig() {
    const auto& settings = GameSettingsConfigState::GameSettingsConfig;
    return settings ? settings->legalConfig.get() : nullptr;
}

}  // namespace

void OpenLegalUrlsCtrl::OpenPrivacyPolicyUrl() {
    const LegalConfigDataModel* legal = LegalConfig();
    OpenUrl(legal ? legal->privacyPolicyUrl : std::string());
}

void OpenLegalUrlsCtrl::OpenTermsOfServiceUrl() {
    const LegalConfigDataModel* legal = LegalConfig();
    OpenUrl(legal ? legal->termsOfServiceUrl : std::string());
}

}  // namespace lexiburst
