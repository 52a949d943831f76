#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/config_info.h"
#include "sdk/core/remote_config/external_config_loader_interface.h"

namespace bfn {

// Keeps one record type that the remote-configuration document delivers as
// a file reference. A reference is downloaded (retried without limit,
// waiting min(attempt x 1 s, 120 s) between attempts), read, validated, and
// only then taken: the stored reference changes after a full success only.
// Until a first success, Get() serves the packaged fallback. A reference
// with a new URL supersedes the running download at once; one with the URL
// in progress joins it. Main thread only.
//
// Made with std::make_shared, running downloads keep the loader alive;
// otherwise its owner must outlive them.
class ExternalConfigLoader final : public IExternalConfigLoader,
                                   public std::enable_shared_from_this<ExternalConfigLoader> {
public:
    static constexpr int RetryStepMilliseconds = 1000;
    static constexpr int MaxRetryWaitMilliseconds = 120000;
    // A failing address is tried this often in all, the waits doubling from
    // RetryStepMilliseconds; then the download gives up until the next
    // reference (or the next start) asks for it again.
    static constexpr int MaxDownloadAttempts = 6;

    // The storage's default record is the reference served before any
    // success.
    ExternalConfigLoader(std::shared_ptr<IFileDownloader> downloader, RemoteConfigDefinition configDefinition,
                         std::shared_ptr<IRemoteConfigAnalyticsEventListener> analytics,
                         std::shared_ptr<IMutableDataSource<bfn::ConfigInfo>> configInfoStorage,
                         ILoggerFactory& loggerFactory);

    // The stored reference, or the default one when nothing is stored.
    std::shared_ptr<bfn::ConfigInfo> ConfigInfo();

    ConfigRecord Get() override;
    engine::Task<> Download(std::shared_ptr<bfn::ConfigInfo> configInfo) override;
    // Waits for the download in progress, if any, then gives Get().
    engine::Task<ConfigRecord> Load();

    engine::NewSubscription AddUpdatedHandler(std::function<void()> handler) override { return _updated.Add(std::move(handler)); }
    void RemoveUpdatedHandler(engine::EventToken token) override { _updated.Remove(token); }

    // The wait after the given failed attempt (1 for the first): 1 s, 2 s,
    // 4 s, ... up to MaxRetryWaitMilliseconds.
    static int RetryDelayMilliseconds(long long attempt);

private:
    engine::Task<bool> ProcessConfigInfo(std::shared_ptr<bfn::ConfigInfo> configInfo, std::string url,
                                         engine::CancellationToken cancellationToken);
    engine::Task<std::optional<std::string>> DownloadFileWithRetries(std::string url,
                                                                     engine::CancellationToken cancellationToken);
    void DropRefusedDownload(const std::string& path, const std::string& url);
    ConfigRecord ReadConfig(const std::string& path, const char* configType, const std::optional<std::string>& url);
    bool ValidateConfig(const ConfigRecord& config, const std::string& url);

    std::shared_ptr<IFileDownloader> _downloader;
    RemoteConfigDefinition _configDefinition;
    std::shared_ptr<IRemoteConfigAnalyticsEventListener> _analytics;
    std::shared_ptr<IMutableDataSource<bfn::ConfigInfo>> _configInfoStorage;
    std::shared_ptr<ILogger<ExternalConfigLoader>> _logger;
    ConfigRecord _config;
    std::shared_ptr<engine::TaskCompletionSource<bool>> _downloadCompletion;
    std::shared_ptr<engine::CancellationTokenSource> _downloadCancellation;
    std::shared_ptr<bfn::ConfigInfo> _downloadingConfigInfo;
    engine::Event<> _updated;
};

}  // namespace bfn
