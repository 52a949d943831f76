#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/file_downloader/file_downloader_interface.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/external_config_loader_interface.h"

namespace bfn {

// Makes the loader of each record type the document delivers as a file
// reference. Each loader remembers its last good reference in
// "RemoteConfigInfo/<key>" under the persistent data folder, and falls back
// to "resources://BuiltInConfigs/<last segment of the key>".
class ExternalConfigLoaderFactory final : public IExternalConfigLoaderFactory {
public:
    static constexpr const char* ConfigInfoFolder = "RemoteConfigInfo/";
    static constexpr const char* BuiltInConfigsUrl = "resources://BuiltInConfigs/";

    // Without a logger factory, the process-wide one.
    ExternalConfigLoaderFactory(std::shared_ptr<IFileDownloader> downloader,
                                std::shared_ptr<ILoggerFactory> loggerFactory = nullptr);

    std::shared_ptr<IExternalConfigLoader> Create(const RemoteConfigDefinition& definition) override;
    void RegisterAnalyticsEventListener(std::shared_ptr<IRemoteConfigAnalyticsEventListener> listener) override;

    static std::string ConfigInfoPath(std::string_view key);
    static std::string DefaultUrl(std::string_view key);

private:
    std::shared_ptr<IFileDownloader> _downloader;
    std::shared_ptr<ILoggerFactory> _loggerFactory;
    std::shared_ptr<IRemoteConfigAnalyticsEventListener> _analytics;
};

}  // namespace bfn
