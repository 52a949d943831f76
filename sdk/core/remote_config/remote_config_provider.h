#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/remote_config/external_config_loader_interface.h"
#include "sdk/core/remote_config/processed_configs.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace bfn {

// Holds the records of the last applied document. At start the device copy
// of that document is used, or, when there is none or it is broken, the
// default document packaged with the app. A fetched document is checked at
// once and waits until the host applies it: then it is stored on the device,
// its records replace the current ones and the update events fire. Records
// whose entry is a file reference are served by one external loader per
// type. Main thread only.
class RemoteConfigProvider : public IRemoteConfigProvider {
public:
    static constexpr const char* NotInitializedMessage =
        "The Host instance must be initialized before use. Call host.Initialize() first.";

    // Throws std::invalid_argument when any source or the loader factory is missing.
    RemoteConfigProvider(ILoggerFactory& loggerFactory, std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory,
                         std::shared_ptr<IDataSource<std::string>> defaultConfigProvider,
                         std::shared_ptr<IMutableDataSource<std::string>> cachedConfigProvider);
    ~RemoteConfigProvider() override;

    RemoteConfigProvider(const RemoteConfigProvider&) = delete;
    RemoteConfigProvider& operator=(const RemoteConfigProvider&) = delete;

    engine::Task<> FetchedConfigAppliedTask() override { return _applyCompletion.GetTask(); }
    void Initialize() override;
    ConfigRecord GetConfig(const std::type_info& type) override;
    void HandleFetchedConfig(std::optional<std::string> configJson) override;

    engine::NewSubscription AddConfigFetchedHandler(ConfigFetchedHandler handler) override;
    void RemoveConfigFetchedHandler(engine::EventToken token) override { _configFetched.Remove(token); }
    engine::NewSubscription AddConfigUpdatedHandler(ConfigUpdatedHandler handler) override {
        return _configUpdated.Add(std::move(handler));
    }
    void RemoveConfigUpdatedHandler(engine::EventToken token) override { _configUpdated.Remove(token); }

    void ApplyFetchedConfig() override;

    engine::NewSubscription AddConfigUpdatedForTypeHandler(ConfigUpdatedForTypeHandler handler) override {
        return _configUpdatedForType.Add(std::move(handler));
    }
    void RemoveConfigUpdatedForTypeHandler(engine::EventToken token) override { _configUpdatedForType.Remove(token); }

    void RegisterAnalyticsEventListener(std::shared_ptr<IRemoteConfigAnalyticsEventListener> listener) override;

    bool IsInitialized() const { return _isInitialized; }
    // The fetched document waiting to be applied, as it was handed in.
    const std::optional<std::string>& FetchedJson() const { return _fetchedJson; }

protected:
    // What every document passes through before it is processed; the plain
    // provider leaves it as it is.
    virtual std::string ProcessJson(std::string json) { return json; }

    // Cache first, then the default document; none when neither gives a
    // usable document.
    std::optional<ProcessedConfigs> LoadFromStorage();
    // Makes the loaded records current (empty when nothing loaded) and hands
    // their file references to the loaders.
    void UseStoredConfigs(std::optional<ProcessedConfigs> loaded);
    // One per-type event for each current type, in order, then the overall one.
    void RaiseUpdateEvents();

private:
    std::optional<std::string> LoadText(IDataSource<std::string>& source);
    void UpdateLoaders(const ConfigTypeMap<std::shared_ptr<ConfigInfo>>& configInfos);

    struct LoaderEntry {
        std::shared_ptr<IExternalConfigLoader> loader;
        // A loader may still be downloading when the provider goes; it must
        // not call back into a provider that is gone.
        engine::Subscription updated;
    };

    std::shared_ptr<ILogger<RemoteConfigProvider>> _logger;
    std::shared_ptr<IExternalConfigLoaderFactory> _loaderFactory;
    std::shared_ptr<IDataSource<std::string>> _defaultConfigProvider;
    std::shared_ptr<IMutableDataSource<std::string>> _cachedConfigProvider;
    std::map<std::type_index, LoaderEntry> _configLoaders;
    engine::TaskCompletionSource<> _fetchCompletion;
    engine::TaskCompletionSource<> _applyCompletion;
    std::optional<std::string> _fetchedJson;
    ConfigTypeMap<ConfigRecord> _fetchedConfigs;
    ConfigTypeMap<std::shared_ptr<ConfigInfo>> _fetchedConfigInfos;
    ConfigTypeMap<ConfigRecord> _configs;
    bool _isInitialized = false;
    std::shared_ptr<IRemoteConfigAnalyticsEventListener> _analytics;
    engine::Event<> _configFetched;
    engine::ThreadSafeEvent<> _configUpdated;
    engine::ThreadSafeEvent<std::type_index> _configUpdatedForType;
};

}  // namespace bfn
