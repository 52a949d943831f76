/*
 * Builds a loader for a record type by pairing a persistent store for its last accepted reference
 * with the shared downloader and logger factory. The storage path and the packaged fallback URL
 * both come from the record's key alone, so a renamed key no longer finds what was stored under
 * the old one. Create hands over the listener held at that moment, so registration has to come
 * first to reach a loader.
 */
#include "sdk/core/external_config/external_config_loader_factory.h"

#include <stdexcept>
#include <utility>

#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/external_config/external_config_loader.h"

namespace bfn {

ExternalConfigLoaderFactory::ExternalConfigLoaderFactory(std::shared_ptr<IFileDownloader> downloader,
                                                         std::shared_ptr<ILoggerFactory> loggerFactory)
    : _downloader(std::move(downloader)),
      _loggerFactory(loggerFactory ? std::move(loggerFactory) : LoggerFactory::Default()) {
    if (!_downloader) throw std::invalid_argument("An external config loader factory needs a file downloader");
}

std::string ExternalConfigLoaderFactory::ConfigInfoPath(std::string_view key) {
    return ConfigInfoFolder + std::string(key);
}

std::string ExternalConfigLoaderFactory::DefaultUrl(std::string_view key) {
    // The key "game.configs.Levels" gives the segment "Levels"; a key without a dot is used whole.
    const std::size_t dot = key.rfind('.');
    return BuiltInConfigsUrl + std::string(dot == std::string_view::npos ? key : key.substr(dot + 1));
}

std::shared_ptr<IExternalConfigLoader> ExternalConfigLoaderFactory::Create(const RemoteConfigDefinition& definition) {
    auto storage = std::make_shared<PersistentDataSource<ConfigInfo>>(ConfigInfoPath(definition.Key),
                                                                     std::make_shared<ConfigInfo>(DefaultUrl(definition.Key)));
    return std::make_shared<ExternalConfigLoader>(_downloader, definition, _analytics, std::move(storage), *_loggerFactory);
}

void ExternalConfigLoaderFactory::RegisterAnalyticsEventListener(
    std::shared_ptr<IRemoteConfigAnalyticsEventListener> listener) {
    _analytics = std::move(listener);
}

}  // namespace bfn
