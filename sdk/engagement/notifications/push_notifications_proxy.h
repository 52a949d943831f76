#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/json/json_fwd.h"
#include "engine/tasks/task.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/http/engine_http_connection.h"
#include "sdk/core/lifecycle/lifecycle_events.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/native_popup.h"

namespace bfn {

// The push module's saved state, shared by all its parts.
class IPushNotificationsData {
public:
    virtual ~IPushNotificationsData() = default;
    virtual const std::vector<std::string>& RegisteredCategoryIds() const = 0;
    virtual void SetRegisteredCategoryIds(std::vector<std::string> ids) = 0;
    virtual bool PermissionWasRequested() const = 0;
    virtual void SetPermissionWasRequested(bool requested) = 0;
    virtual const std::string& PushToken() const = 0;
    virtual void SetPushToken(std::string token) = 0;
};

// Saved as "registered_category_ids", "permission_was_requested", "push_token".
class HostPushNotificationsData final : public IPushNotificationsData {
public:
    const std::vector<std::string>& RegisteredCategoryIds() const override { return _registeredCategoryIds; }
    void SetRegisteredCategoryIds(std::vector<std::string> ids) override { _registeredCategoryIds = std::move(ids); }
    bool PermissionWasRequested() const override { return _permissionWasRequested; }
    void SetPermissionWasRequested(bool requested) override { _permissionWasRequested = requested; }
    const std::string& PushToken() const override { return _pushToken; }
    void SetPushToken(std::string token) override { _pushToken = std::move(token); }

    static const engine::JsonFieldTable<HostPushNotificationsData>& JsonFields();

private:
    std::vector<std::string> _registeredCategoryIds;
    bool _permissionWasRequested = false;
    std::string _pushToken;
};

// The body of one token submission.
class IPushTokenRequest {
public:
    virtual ~IPushTokenRequest() = default;
    virtual std::optional<std::string>& AppId() = 0;
    virtual std::optional<std::string>& InstallId() = 0;
    virtual std::optional<std::string>& PushToken() = 0;
    virtual std::optional<std::string>& PermissionLevel() = 0;
    virtual std::optional<std::string>& Os() = 0;
    virtual std::optional<std::string>& BuildVariant() = 0;
};

// Written with every key, an absent value as null.
class HostPushTokenRequest final : public IPushTokenRequest {
public:
    std::optional<std::string>& AppId() override { return _appId; }
    std::optional<std::string>& InstallId() override { return _installId; }
    std::optional<std::string>& PushToken() override { return _pushToken; }
    std::optional<std::string>& PermissionLevel() override { return _permissionLevel; }
    std::optional<std::string>& Os() override { return _os; }
    std::optional<std::string>& BuildVariant() override { return _buildVariant; }

    std::string ToJsonText() const;
    static const engine::JsonFieldTable<HostPushTokenRequest>& JsonFields();

private:
    std::optional<std::string> _appId;
    std::optional<std::string> _installId;
    std::optional<std::string> _pushToken;
    std::optional<std::string> _permissionLevel;
    std::optional<std::string> _os;
    std::optional<std::string> _buildVariant;
};

struct PushNotificationsConstants {
    // "PushNotifications/PushNotificationsData.json" under the persistent data folder.
    static std::string PushNotificationsDataPath();
    // A new record on each call: no categories, never asked, no token ("").
    static std::shared_ptr<HostPushNotificationsData> DefaultPushNotificationsData();
    static constexpr const char* PushTokenSubmitPath = "/api/push_tokens/submit";
};

// Where token submissions go, by environment. Packaged in the resource
// "PushNotifications/PushServiceEndpoints" ({"production": ..., "staging": ...});
// an empty address turns submissions off.
struct PushServiceEndpoints {
    static constexpr const char* ResourceName = "PushNotifications/PushServiceEndpoints";

    std::string Production;
    std::string Staging;

    // The packaged settings; both empty when the resource is missing or unusable.
    static PushServiceEndpoints Packaged();
};

// Everything the push module needs from outside itself.
class IPushNotificationsProxy {
public:
    virtual ~IPushNotificationsProxy() = default;

    virtual std::optional<std::string> InstallId() const = 0;
    virtual std::optional<std::string> ExternalId() const = 0;
    virtual std::optional<std::string> AppId() const = 0;
    virtual std::optional<std::string> BuildVariant() const = 0;

    virtual engine::Task<bool> ShowPopup(std::string title, std::string body, std::string okText,
                                         std::string cancelText) = 0;
    // Fire and forget: nothing reports whether the service took it.
    virtual void SendPushTokenRequest(std::optional<std::string> appId, std::optional<std::string> installId,
                                      std::optional<std::string> pushToken, std::string permissionLevel,
                                      std::string os, std::optional<std::string> buildVariant) = 0;

    virtual std::shared_ptr<IPushNotificationsData> GetPushNotificationsData() = 0;
    // Keeps the record and saves it at once.
    virtual void SetPushNotificationsData(std::shared_ptr<IPushNotificationsData> data) = 0;

    virtual engine::NewSubscription AddApplicationFocusHandler(std::function<void(bool)> handler) = 0;
    virtual void RemoveApplicationFocusHandler(engine::EventToken token) = 0;
    virtual engine::NewSubscription AddUpdateHandler(std::function<void(float)> handler) = 0;
    virtual void RemoveUpdateHandler(engine::EventToken token) = 0;
};

// The push module's outside world over the host's services. Submissions go to
// the staging endpoint outside Production. The endpoint must be https; plain
// http is taken only on this machine (127.0.0.1, localhost). An empty
// endpoint, or one refused, turns submissions off, said once when the proxy
// is made. Main thread only.
class HostPushNotificationsProxy final : public IPushNotificationsProxy {
public:
    HostPushNotificationsProxy(ILoggerFactory& loggerFactory, std::shared_ptr<IAppInfoProvider> appInfoProvider,
                               ILifecycleEvents& lifecycleEvents, std::shared_ptr<INativePopup> nativePopup,
                               std::shared_ptr<IMutableDataSource<HostPushNotificationsData>> dataSource,
                               std::shared_ptr<ILogger<>> logger,
                               PushServiceEndpoints endpoints = PushServiceEndpoints::Packaged());
    ~HostPushNotificationsProxy() override;

    std::optional<std::string> InstallId() const override { return _appInfoProvider ? _appInfoProvider->InstallId() : std::nullopt; }
    std::optional<std::string> ExternalId() const override { return _appInfoProvider ? _appInfoProvider->ExternalId() : std::nullopt; }
    std::optional<std::string> AppId() const override { return _appInfoProvider ? _appInfoProvider->AppId() : std::nullopt; }
    std::optional<std::string> BuildVariant() const override { return _appInfoProvider ? _appInfoProvider->BuildVariant() : std::nullopt; }

    engine::Task<bool> ShowPopup(std::string title, std::string body, std::string okText,
                                 std::string cancelText) override;
    void SendPushTokenRequest(std::optional<std::string> appId, std::optional<std::string> installId,
                              std::optional<std::string> pushToken, std::string permissionLevel, std::string os,
                              std::optional<std::string> buildVariant) override;

    std::shared_ptr<IPushNotificationsData> GetPushNotificationsData() override { return _data; }
    void SetPushNotificationsData(std::shared_ptr<IPushNotificationsData> data) override;

    engine::NewSubscription AddApplicationFocusHandler(std::function<void(bool)> handler) override {
        return _applicationFocusEvent.Add(std::move(handler));
    }
    void RemoveApplicationFocusHandler(engine::EventToken token) override { _applicationFocusEvent.Remove(token); }
    engine::NewSubscription AddUpdateHandler(std::function<void(float)> handler) override {
        return _updateEvent.Add(std::move(handler));
    }
    void RemoveUpdateHandler(engine::EventToken token) override { _updateEvent.Remove(token); }

    // Whether submissions have somewhere to go.
    bool CanSubmit() const { return _connection != nullptr; }

private:
    void OpenConnection(const std::string& endpoint);

    std::shared_ptr<IAppInfoProvider> _appInfoProvider;
    ILifecycleEvents& _lifecycleEvents;
    std::shared_ptr<INativePopup> _nativePopup;
    std::shared_ptr<IMutableDataSource<HostPushNotificationsData>> _dataSource;
    std::shared_ptr<ILogger<>> _logger;
    std::unique_ptr<EngineHttpConnection> _connection;
    std::shared_ptr<HostPushNotificationsData> _data;
    engine::Event<bool> _applicationFocusEvent;
    engine::Event<float> _updateEvent;
    engine::EventToken _focusToken = 0;
    engine::EventToken _updateToken = 0;
};

}  // namespace bfn
