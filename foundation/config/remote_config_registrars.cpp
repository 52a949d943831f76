/*
 * Registers seven record types with remote config, one call each in a fixed order; a type without
 * a call here is skipped.
 */
#include "foundation/config/remote_config_registrars.h"

namespace lexiburst {

void GameRemoteConfigRegistrars::RegisterAll() {
    ChapterSetConfigRegistrar::Register();
    MechanicsConfigDataModelRegistrar::Register();
    HapticsConfigDataModelRegistrar::Register();
    LocalNotificationsConfigDataModelRegistrar::Register();
    GameConfigDataModelRegistrar::Register();
    GameSettingsConfigDataModelRegistrar::Register();
    MetaConfigDataModelRegistrar::Register();
}

}  // namespace lexiburst
