/*
 * Registers the sources of the game's four record types up front, so a lookup of these never has
 * to create one.
 */
#include "host_bridge/host/remote_config_data_source_provider.h"

#include "meta/levels/chapter_set_config.h"
#include "foundation/config/game_config_data_model.h"
#include "foundation/config/mechanics_config_data_model.h"
#include "foundation/config/meta_config_data_model.h"

namespace lexiburst {

RemoteConfigDataSourceProvider::RemoteConfigDataSourceProvider(
    std::shared_ptr<bfn::IRemoteConfigProvider> remoteConfigProvider)
    : _remoteConfigProvider(std::move(remoteConfigProvider)) {
    // Checked first, because each source created below is handed this provider.
    if (!_remoteConfigProvider) throw std::invalid_argument("RemoteConfigDataSourceProvider needs a remote-config provider");
    // A type listed twice would make Register throw out of the constructor.
    CreateAsyncDataSource<GameConfigDataModel>();
    CreateAsyncDataSource<MetaConfigDataModel>();
    CreateAsyncDataSource<MechanicsConfigDataModel>();
    CreateAsyncDataSource<ChapterSetConfig>();
}

}  // namespace lexiburst
