/*
 * Keeps one config record in memory, filled either from the file behind the stored reference or by
 * a new download. Download runs ProcessConfigInfo, which fetches the file with retries, parses and
 * validates it, and only then replaces the record, saves the reference and raises the update
 * event. At most one download is current: its completion, cancellation source and reference sit in
 * three fields that are set together, a request for another URL supersedes it, and Load waits on
 * the completion before it calls Get.
 */
#include "sdk/core/external_config/external_config_loader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/tasks/operation_cancelled_exception.h"
#include "engine/tasks/task_combinators.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/core/data/file_store.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/remote_config/remote_config_constants.h"
#include "sdk/core/remote_config/validation_result_extensions.h"

namespace bfn {

namespace {

// The downloader's transfers cannot be stopped, so a superseded download
// stops waiting for its transfer instead: cancellation gives no path at once.
engine::Task<std::optional<std::string>> UnlessCancelled(engine::Task<std::optional<std::string>> download,
                                                        engine::CancellationToken cancellationToken) {
    // Nothing to race: the download is done already, or the token can never fire.
    if (download.IsCompleted() || !cancellationToken.CanBeCancelled()) co_return co_await download;
    const auto cancelled = std::make_shared<engine::TaskCompletionSource<std::optional<std::string>>>();
    auto registration = cancellationToken.Register([cancelled] { cancelled->TrySetResult(std::nullopt); });
    // The order matters: index 0 is the download, so any other winner below means cancellation.
    const std::vector<engine::Task<std::optional<std::string>>> either{download, cancelled->GetTask()};
    const auto first = engine::WhenAny(either);
    const std::size_t winner = co_await first;
    // Takes the callback off the token once the race is decided.
    registration.Dispose();
    if (winner != 0) co_return std::nullopt;
    // The download has finished by now, so this only fetches its result.
    co_return co_await download;
}

}  // namespace

// `analytics` may be null and is tested before each use; the downloader and the storage are
// required.
ExternalConfigLoader::ExternalConfigLoader(std::shared_ptr<IFileDownloader> downloader,
                                           RemoteConfigDefinition configDefinition,
                                           std::shared_ptr<IRemoteConfigAnalyticsEventListener> analytics,
                                           std::shared_ptr<IMutableDataSource<bfn::ConfigInfo>> configInfoStorage,
                                           ILoggerFactory& loggerFactory)
    : _downloader(std::move(downloader)),
      _configDefinition(std::move(configDefinition)),
      _analytics(std::move(analytics)),
      _configInfoStorage(std::move(configInfoStorage)),
      _logger(loggerFactory.GetLogger<ExternalConfigLoader>({LoggingConstants::SdkTag, RemoteConfigConstants::LogTag})) {
    if (!_downloader || !_configInfoStorage)
        throw std::invalid_argument("An external config loader needs a file downloader and a reference storage");
}

// Doubles the wait with each attempt up to the cap: attempts 1, 2, 3 and 4 give 1, 2, 4 and 8
// steps as long as those stay below it. The loop stops once the cap is reached, so a large attempt
// number cannot overflow `wait`.
int ExternalConfigLoader::RetryDelayMilliseconds(long long attempt) {
    long long wait = RetryStepMilliseconds;
    for (long long n = 1; n < attempt && wait < MaxRetryWaitMilliseconds; ++n) wait *= 2;
    return static_cast<int>(std::min<long long>(wait, MaxRetryWaitMilliseconds));
}

std::shared_ptr<ConfigInfo> ExternalConfigLoader::ConfigInfo() { return _configInfoStorage->Load().Result; }

ConfigRecord ExternalConfigLoader::Get() {
    // A record once read is kept until a download replaces it. Empty results are not remembered,
    // so after a missing or unreadable file the next call tries again.
    if (_config.has_value()) return _config;
    const auto configInfo = ConfigInfo();
    if (!configInfo || !configInfo->Url() || configInfo->Url()->empty()) return {};
    const std::optional<std::string>& url = configInfo->Url();
    // For a packaged fallback this copies the resource into place first.
    const auto path = _downloader->GetFilePath(*url);
    if (!path || !file_store::FileExists(*path)) return {};
    // Unlike a download, a stored file is parsed but does not go through ValidateConfig.
    _config = ReadConfig(*path, ConfigType::Cached, url);
    return _config;
}

engine::Task<ConfigRecord> ExternalConfigLoader::Load() {
    // Keeps the loader alive across the awaits when a shared_ptr owns it; lock() gives null
    // instead of throwing when none does.
    const auto self = weak_from_this().lock();
    if (_downloadCompletion) {
        if (const ILogHandler* info = _logger->Info())
            info->Log("Waiting for " + _configDefinition.ConfigType.SimpleName() + " download to complete");
        const auto completion = _downloadCompletion->GetTask();
        // The result is ignored: after a failed download Get still answers with the earlier record
        // or the stored file.
        co_await completion;
    }
    co_return Get();
}

engine::Task<> ExternalConfigLoader::Download(std::shared_ptr<bfn::ConfigInfo> configInfo) {
    const auto self = weak_from_this().lock();
    if (!configInfo || !configInfo->Url() || configInfo->Url()->empty()) co_return;
    const std::string url = *configInfo->Url();
    // The stored reference already names this URL, so there is nothing to fetch.
    if (const auto stored = ConfigInfo(); stored && stored->Url() == url) co_return;

    const std::string& typeName = _configDefinition.ConfigType.FullName();
    if (_downloadCompletion) {
        const std::string current = _downloadingConfigInfo ? _downloadingConfigInfo->Url().value_or("") : "";
        if (current == url) {
            if (const ILogHandler* info = _logger->Info())
                info->Log("Already downloading " + typeName + " from " + url + ", waiting for completion");
            // Holds its own task, since the running download resets the field when it ends.
            const auto running = _downloadCompletion->GetTask();
            co_await running;
            co_return;
        }
        if (const ILogHandler* info = _logger->Info())
            info->Log("Cancelling previous download of " + typeName + " from " + current + ". Starting new one from " + url);
        // The old run sees its token cancelled and ends with false, which releases those waiting
        // on its completion.
        _downloadCancellation->Cancel();
        _downloadCancellation.reset();
    }

    // The locals outlast the fields: this run completes its own waiters, and recognises by its own
    // completion whether it has been superseded.
    const auto cancellation = std::make_shared<engine::CancellationTokenSource>();
    const auto completion = std::make_shared<engine::TaskCompletionSource<bool>>();
    _downloadCancellation = cancellation;
    _downloadCompletion = completion;
    _downloadingConfigInfo = configInfo;

    bool outcome = false;
    try {
        outcome = co_await ProcessConfigInfo(configInfo, url, cancellation->Token());
    } catch (const std::exception& e) {
        // Whatever went wrong, the waiters are released and the loader can
        // take the next reference.
        engine::Log::Exception(e);
        outcome = false;
    }
    // The record is already in place on success, so a waiter in Load that resumes here finds the
    // new config through Get.
    completion->TrySetResult(outcome);

    // A superseded download leaves the fields to its successor.
    if (_downloadCompletion == completion) {
        _downloadCancellation.reset();
        _downloadCompletion.reset();
        _downloadingConfigInfo.reset();
    }
}

engine::Task<bool> ExternalConfigLoader::ProcessConfigInfo(std::shared_ptr<bfn::ConfigInfo> configInfo,
                                                           std::string url,
                                                           engine::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) co_return false;
    const auto path = co_await DownloadFileWithRetries(url, cancellationToken);
    // No path means that the attempts ran out or the download was cancelled; either way the
    // current record stays.
    if (!path || cancellationToken.IsCancellationRequested()) co_return false;

    ConfigRecord config = ReadConfig(*path, ConfigType::Remote, url);
    if (!config.has_value() || !ValidateConfig(config, url)) {
        // A body that is refused is not kept either: a later attempt
        // fetches it afresh instead of meeting the refused copy.
        DropRefusedDownload(*path, url);
        co_return false;
    }
    // Last check before shared state changes: a superseded download must not overwrite the record
    // or the stored reference.
    if (cancellationToken.IsCancellationRequested()) co_return false;

    // Set before the event is raised, so a listener that calls Get receives the new record.
    _config = std::move(config);
    _configInfoStorage->Save(configInfo);
    try {
        _updated.Raise();
    } catch (const std::exception& e) {
        // The record is taken either way; one failing listener must not
        // make the download read as failed.
        engine::Log::Exception(e);
    }
    co_return true;
}

engine::Task<std::optional<std::string>> ExternalConfigLoader::DownloadFileWithRetries(
    std::string url, engine::CancellationToken cancellationToken) {
    const std::string& typeName = _configDefinition.ConfigType.FullName();
    // Only a missing path is retried. An exception from the downloader leaves the loop and ends in
    // Download's handler.
    for (long long attempt = 1; attempt <= MaxDownloadAttempts; ++attempt) {
        if (const ILogHandler* info = _logger->Info()) info->Log("Downloading " + typeName + " from " + url);
        const auto download = UnlessCancelled(_downloader->Download(url), cancellationToken);
        const auto path = co_await download;
        // Tested before the path, because a cancelled wait also gives none and must not be
        // reported as a failed download.
        if (cancellationToken.IsCancellationRequested()) co_return std::nullopt;
        if (path) co_return path;

        const std::string message = typeName + " downloading failed";
        if (_analytics) _analytics->OnConfigLoadFailed(ConfigType::Remote, message, url);
        if (const ILogHandler* info = _logger->Info()) info->Log(message);
        // No wait after the last attempt, as nothing follows it.
        if (attempt == MaxDownloadAttempts) break;

        try {
            const auto wait = engine::Delay(RetryDelayMilliseconds(attempt), cancellationToken);
            co_await wait;
        } catch (const engine::OperationCancelledException&) {
            co_return std::nullopt;
        }
    }
    if (const ILogHandler* error = _logger->Error())
        error->Log(typeName + " downloading from " + url + " gave up after " + std::to_string(MaxDownloadAttempts) +
                   " attempts");
    co_return std::nullopt;
}

// A failed deletion is only logged, so the caller still returns its refusal. The rfind calls with
// position 0 test whether the URL starts with the prefix.
void ExternalConfigLoader::DropRefusedDownload(const std::string& path, const std::string& url) {
    // Only what the downloader fetched from the network: a packaged copy or
    // a local file named by its path is not the download's own.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return;
    try {
        file_store::DeleteIfExists(path);
    } catch (const std::exception& e) {
        if (const ILogHandler* error = _logger->Error()) error->Log(e.what());
    }
}

// Gives an empty record for blank text and JSON null without reporting anything; an unreadable
// file, malformed JSON or a failed conversion is logged and passed to the analytics. `configType`
// tells the listener whether a cached or a remote config failed.
ConfigRecord ExternalConfigLoader::ReadConfig(const std::string& path, const char* configType,
                                              const std::optional<std::string>& url) {
    try {
        const std::string text = file_store::ReadText(path);
        if (engine::IsBlankJsonText(text)) return {};
        const engine::Json json = engine::ParseJson(text);
        if (json.is_null()) return {};
        return _configDefinition.ConfigType.Convert(json);
    } catch (const std::exception& e) {
        const std::string message = _configDefinition.ConfigType.FullName() + " deserialization failed: " + e.what();
        if (_analytics) _analytics->OnConfigValidationFailed(configType, message, url);
        if (const ILogHandler* error = _logger->Error()) error->Log(message);
        return {};
    }
}

// Only a result marked as an error refuses the config; no result at all, or one that is not an
// error, counts as valid.
bool ExternalConfigLoader::ValidateConfig(const ConfigRecord& config, const std::string& url) {
    const auto result = _configDefinition.ConfigType.Validate(config);
    if (!result || !result->IsError()) return true;
    const std::string message = ValidationResultExtensions::GetErrorMessage(*result, _configDefinition.ConfigType.SimpleName());
    if (_analytics) _analytics->OnConfigValidationFailed(ConfigType::Remote, message, url);
    if (const ILogHandler* error = _logger->Error()) error->Log(message);
    return false;
}

}  // namespace bfn
