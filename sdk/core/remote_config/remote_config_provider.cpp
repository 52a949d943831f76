/*
 * Takes a configuration document from text to live records in two stages, so a fetched document
 * changes no record until the host applies it. Initialize fills the current records from the
 * device copy or the packaged default, HandleFetchedConfig parks a checked document beside them,
 * and ApplyFetchedConfig saves it, swaps it in and raises the events. GetConfig looks in the
 * current records first, then asks the external loaders, which are created on demand and kept from
 * one document to the next.
 */
#include "sdk/core/remote_config/remote_config_provider.h"

#include <stdexcept>
#include <utility>

#include "engine/crypto/sha256.h"
#include "sdk/core/http/http_log_redaction.h"
#include "sdk/core/remote_config/remote_config_constants.h"
#include "sdk/core/remote_config/remote_config_processor.h"
#include "sdk/core/remote_config/remote_config_registry.h"

namespace bfn {

namespace {

void LogError(const ILogger<>& logger, const std::string& message) {
    if (const auto* handler = logger.Error()) handler->Log(message);
}

}  // namespace

RemoteConfigProvider::RemoteConfigProvider(ILoggerFactory& loggerFactory,
                                           std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory,
                                           std::shared_ptr<IDataSource<std::string>> defaultConfigProvider,
                                           std::shared_ptr<IMutableDataSource<std::string>> cachedConfigProvider)
    : _logger(loggerFactory.GetLogger<RemoteConfigProvider>({LoggingConstants::SdkTag, RemoteConfigConstants::LogTag})),
      _loaderFactory(std::move(loaderFactory)),
      _defaultConfigProvider(std::move(defaultConfigProvider)),
      _cachedConfigProvider(std::move(cachedConfigProvider)) {
    if (!_loaderFactory || !_defaultConfigProvider || !_cachedConfigProvider)
        throw std::invalid_argument("RemoteConfigProvider needs a loader factory, a default source and a cache source");
}

RemoteConfigProvider::~RemoteConfigProvider() = default;

// The flag is set last, so GetConfig keeps throwing until the records are in place. A repeated
// call does nothing.
void RemoteConfigProvider::Initialize() {
    if (_isInitialized) return;
    UseStoredConfigs(LoadFromStorage());
    _isInitialized = true;
}

// A failed load and an empty text both come back as none, so the caller moves on to its next
// source; only the failure is logged.
std::optional<std::string> RemoteConfigProvider::LoadText(IDataSource<std::string>& source) {
    const ActionResult<std::string> result = source.Load();
    if (result.IsError()) {
        LogError(*_logger, "Load failed with the error code: " + std::to_string(result.ErrorCode));
        return std::nullopt;
    }
    if (!result.Result || result.Result->empty()) return std::nullopt;
    return result.Result;
}

// When the cached text does not process, its error is logged, the cache is overwritten with none
// and the packaged document is tried. Stored documents skip the validation that fetched ones get.
std::optional<ProcessedConfigs> RemoteConfigProvider::LoadFromStorage() {
    if (auto cached = LoadText(*_cachedConfigProvider)) {
        auto result = RemoteConfigProcessor::ProcessConfigs(ProcessJson(std::move(*cached)), false, false);
        if (!result.IsError()) return std::move(result.Value);
        LogError(*_logger, "Cached config is invalid or corrupted. Deleting it.");
        _cachedConfigProvider->Save(std::nullopt);
        LogError(*_logger, *result.ErrorMessage);
    }
    if (auto packaged = LoadText(*_defaultConfigProvider)) {
        auto result = RemoteConfigProcessor::ProcessConfigs(ProcessJson(std::move(*packaged)), false, false);
        if (!result.IsError()) return std::move(result.Value);
        LogError(*_logger, *result.ErrorMessage);
    }
    return std::nullopt;
}

void RemoteConfigProvider::UseStoredConfigs(std::optional<ProcessedConfigs> loaded) {
    if (!loaded) {
        _configs.Clear();
        return;
    }
    _configs = std::move(loaded->Configs);
    UpdateLoaders(loaded->ConfigInfos);
}

// A type that already has a loader keeps it, along with its subscription; a later document only
// starts another download on it.
void RemoteConfigProvider::UpdateLoaders(const ConfigTypeMap<std::shared_ptr<ConfigInfo>>& configInfos) {
    for (const auto& [type, configInfo] : configInfos) {
        const RemoteConfigDefinition* definition = RemoteConfigRegistry::Find(type);
        if (!definition) continue;  // processing only yields registered types
        auto it = _configLoaders.find(type);
        if (it == _configLoaders.end()) {
            LoaderEntry entry;
            entry.loader = _loaderFactory->Create(*definition);
            if (!entry.loader) {
                LogError(*_logger, "No external config loader was made for " + definition->ConfigType.SimpleName());
                continue;
            }
            // Subscribed before Download starts, so an update raised during the download is not
            // missed. The type is copied into the handler because the map being walked may be
            // cleared before the loader reports.
            entry.updated = entry.loader->AddUpdatedHandler([this, type = type] { _configUpdatedForType.Raise(type); });
            it = _configLoaders.emplace(type, std::move(entry)).first;
        }
        it->second.loader->Download(configInfo).Forget();
    }
}

// A record in the document wins over a loader for the same type. A registered type with neither
// gives an empty record and no log line.
ConfigRecord RemoteConfigProvider::GetConfig(const std::type_info& type) {
    if (!_isInitialized) throw std::logic_error(NotInitializedMessage);
    const std::type_index index(type);
    if (const ConfigRecord* record = _configs.Find(index)) return *record;
    if (const auto it = _configLoaders.find(index); it != _configLoaders.end()) return it->second.loader->Get();
    if (!RemoteConfigRegistry::Find(index)) {
        LogError(*_logger, "Config of type " + SimpleTypeName(type) +
                               " was requested, but no config definition was registered for it. To retrieve the "
                               "config, mark it with the `[RemoteConfig(Key = \"config_key\")]` attribute so the "
                               "corresponding config definition will be registered automatically.");
    }
    return ConfigRecord{};
}

// A missing or rejected document returns before any record is touched, so the current records and
// a document still waiting stay as they were. An accepted one replaces the waiting document.
void RemoteConfigProvider::HandleFetchedConfig(std::optional<std::string> configJson) {
    if (!configJson) {
        if (_analytics) _analytics->OnConfigValidationFailed(ConfigType::Remote, "Fetched config is null", std::nullopt);
        LogError(*_logger, "Fetched config is null");
        return;
    }
    // The document may carry keys and tokens; the device log is readable by
    // anyone holding the device.
    if (const auto* info = _logger->Info()) info->Log("Fetched config: " + HttpLogRedaction::RedactBody(*configJson));

    auto result = RemoteConfigProcessor::ProcessConfigs(ProcessJson(*configJson), true, false);
    if (result.IsError()) {
        if (_analytics) _analytics->OnConfigValidationFailed(ConfigType::Remote, *result.ErrorMessage, std::nullopt);
        LogError(*_logger, "Fetched config validation failed: " + *result.ErrorMessage);
        return;
    }

    // Kept as handed in, not with overrides merged: the device copy must
    // hold the server's document, so that dropping an override really
    // drops it.
    _fetchedJson = std::move(configJson);
    _fetchedConfigs = std::move(result.Value->Configs);
    _fetchedConfigInfos = std::move(result.Value->ConfigInfos);
    // This one is not renewed, so it stays completed after the first accepted document, even once
    // that document has been applied.
    _fetchCompletion.TrySetResult();
    // Fetch, apply, fetch gives a new pending task. Two fetches in a row keep the same one, so a
    // caller already waiting on it still sees the apply.
    if (_applyCompletion.GetTask().IsCompleted()) _applyCompletion = engine::TaskCompletionSource<>();
    _configFetched.Raise();
}

engine::NewSubscription RemoteConfigProvider::AddConfigFetchedHandler(ConfigFetchedHandler handler) {
    if (!handler) return {};
    auto copy = handler;
    engine::NewSubscription subscription = _configFetched.Add(std::move(handler));
    // A late subscriber must not miss the fetch that already happened.
    if (_fetchCompletion.GetTask().IsCompleted()) copy();
    return subscription;
}

void RemoteConfigProvider::ApplyFetchedConfig() {
    if (!_fetchedJson) return;
    const std::string text = std::move(*_fetchedJson);
    // An optional that was moved from still holds a value; without the reset a second call would
    // pass the check above and save a leftover text.
    _fetchedJson.reset();

    // A failed save is reported but does not stop the apply: the new records still become current
    // for this run.
    const ActionResult<> saved = _cachedConfigProvider->Save(text);
    if (saved.IsError()) {
        const std::string message = "Save failed with the error code: " + std::to_string(saved.ErrorCode);
        if (_analytics) _analytics->OnConfigSaveFailed(message);
        LogError(*_logger, message);
    } else if (_analytics) {
        _analytics->OnConfigSaved(engine::Sha256Hex(text));
    }

    UpdateLoaders(_fetchedConfigInfos);
    // The swap comes before the task completes and the events fire, so code woken by either reads
    // the new records.
    _configs = std::move(_fetchedConfigs);
    _applyCompletion.TrySetResult();
    _fetchedConfigs.Clear();
    _fetchedConfigInfos.Clear();
    RaiseUpdateEvents();
}

// Covers only types with a record in _configs. Types served by a loader are announced through the
// handler that UpdateLoaders attaches.
void RemoteConfigProvider::RaiseUpdateEvents() {
    // A handler may touch the provider; raise over a snapshot of the types.
    std::vector<std::type_index> types;
    types.reserve(_configs.Size());
    for (const auto& [type, record] : _configs) types.push_back(type);
    for (const auto& type : types) _configUpdatedForType.Raise(type);
    _configUpdated.Raise();
}

void RemoteConfigProvider::RegisterAnalyticsEventListener(std::shared_ptr<IRemoteConfigAnalyticsEventListener> listener) {
    _analytics = listener;
    _loaderFactory->RegisterAnalyticsEventListener(std::move(listener));
}

}  // namespace bfn
