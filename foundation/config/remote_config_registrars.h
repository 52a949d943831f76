/*
 * Gives each of the game's seven remote-config record types a short registrar name and declares
 * the one function that registers them. The aliases alone register nothing. Adding a type takes
 * its header, an alias here and a matching call in RegisterAll.
 */
#pragma once

#include "meta/levels/chapter_set_config.h"
#include "foundation/config/game_config_data_model.h"
#include "foundation/config/game_settings_config_data_model.h"
#include "foundation/config/haptics_config_data_model.h"
#include "foundation/config/mechanics_config_data_model.h"
#include "foundation/config/meta_config_data_model.h"
#include "meta/lives/local_notifications_config_data_model.h"
#include "sdk/core/remote_config/remote_config_registry.h"

namespace lexiburst {

using ChapterSetConfigRegistrar = bfn::RemoteConfigRegistrar<ChapterSetConfig>;
using MechanicsConfigDataModelRegistrar = bfn::RemoteConfigRegistrar<MechanicsConfigDataModel>;
using HapticsConfigDataModelRegistrar = bfn::RemoteConfigRegistrar<HapticsConfigDataModel>;
using LocalNotificationsConfigDataModelRegistrar = bfn::RemoteConfigRegistrar<LocalNotificationsConfigDataModel>;
using GameConfigDataModelRegistrar = bfn::RemoteConfigRegistrar<GameConfigDataModel>;
using GameSettingsConfigDataModelRegistrar = bfn::RemoteConfigRegistrar<GameSettingsConfigDataModel>;
using MetaConfigDataModelRegistrar = bfn::RemoteConfigRegistrar<MetaConfigDataModel>;

// Puts the game's record types into the remote-config registry. Start-up
// calls it once, before the remote-config provider initialises.
struct GameRemoteConfigRegistrars {
    // Calls Register on each alias above, ChapterSetConfig first and MetaConfigDataModel last. An
    // alias left out of its body still compiles, so the omission gives no build error.
    static void RegisterAll();
};

}  // namespace lexiburst
