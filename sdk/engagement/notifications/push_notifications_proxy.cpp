/*
 * Gives the notification code its link to the host: stored push data, app focus and update events,
 * native dialogs and the push service. The constructor loads the data, picks an endpoint by
 * environment and opens a connection if that endpoint is acceptable. Without a connection, token
 * submissions are dropped quietly while the rest keeps working. New push data replaces the copy in
 * memory and is then saved.
 */
#include "sdk/engagement/notifications/push_notifications_proxy.h"

#include <filesystem>
#include <utility>

#include "engine/json/json.h"
#include "engine/net/uri.h"
#include "engine/resources/resources.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

namespace {

// Only a secure address, or one on this machine, may receive device tokens.
bool IsAcceptedEndpoint(const std::string& endpoint) {
    const std::optional<engine::Uri> uri = engine::Uri::TryParse(endpoint);
    // Relative addresses and those without a host are refused before the scheme is looked at.
    if (!uri || !uri->IsAbsolute() || uri->Host().empty()) return false;
    if (uri->Scheme() == "https") return true;
    // Plain http passes for these two spellings of this machine and for no other host.
    return uri->Scheme() == "http" && (uri->Host() == "127.0.0.1" || uri->Host() == "localhost");
}

// Text under the key, or an empty string when it is absent or of another type, so a number given
// as an endpoint reads as not set. The caller must pass an object, as Packaged makes sure.
std::string TextMember(const engine::Json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// These fields are what survives a restart. SetPushNotificationsData copies the same ones by hand,
// so a new field needs a line there too.
const engine::JsonFieldTable<HostPushNotificationsData>& HostPushNotificationsData::JsonFields() {
    static const auto table = engine::MakeJsonFields<HostPushNotificationsData>(
        BFN_JSON_FIELD(HostPushNotificationsData, _registeredCategoryIds),
        BFN_JSON_FIELD(HostPushNotificationsData, _permissionWasRequested),
        BFN_JSON_FIELD(HostPushNotificationsData, _pushToken));
    return table;
}

const engine::JsonFieldTable<HostPushTokenRequest>& HostPushTokenRequest::JsonFields() {
    static const auto table = engine::MakeJsonFields<HostPushTokenRequest>(
        BFN_JSON_FIELD(HostPushTokenRequest, _appId), BFN_JSON_FIELD(HostPushTokenRequest, _installId),
        BFN_JSON_FIELD(HostPushTokenRequest, _pushToken), BFN_JSON_FIELD(HostPushTokenRequest, _permissionLevel),
        BFN_JSON_FIELD(HostPushTokenRequest, _os), BFN_JSON_FIELD(HostPushTokenRequest, _buildVariant));
    return table;
}

// The service reads every key, so absent values are written as null.
std::string HostPushTokenRequest::ToJsonText() const { return engine::ToJsonText(*this, engine::JsonWriterProfile::Game()); }

std::string PushNotificationsConstants::PushNotificationsDataPath() {
    // generic_string joins with a forward slash on every platform, so the storage path reads the
    // same everywhere.
    return (std::filesystem::path("PushNotifications") / "PushNotificationsData.json").generic_string();
}

std::shared_ptr<HostPushNotificationsData> PushNotificationsConstants::DefaultPushNotificationsData() {
    return std::make_shared<HostPushNotificationsData>();
}

PushServiceEndpoints PushServiceEndpoints::Packaged() {
    PushServiceEndpoints endpoints;
    const auto json = engine::Resources::LoadJson(ResourceName);
    // A missing or malformed resource is no error: the endpoints go back as constructed.
    if (!json || !json->is_object()) return endpoints;
    endpoints.Production = TextMember(*json, "production");
    endpoints.Staging = TextMember(*json, "staging");
    return endpoints;
}

// The data source and logger must not be null, as they are used here unchecked. The app info
// provider and native popup may be. The lifecycle events are held by reference and must outlive
// the proxy, whose destructor still calls them.
HostPushNotificationsProxy::HostPushNotificationsProxy(
    ILoggerFactory& /*loggerFactory*/, std::shared_ptr<IAppInfoProvider> appInfoProvider,
    ILifecycleEvents& lifecycleEvents, std::shared_ptr<INativePopup> nativePopup,
    std::shared_ptr<IMutableDataSource<HostPushNotificationsData>> dataSource, std::shared_ptr<ILogger<>> logger,
    PushServiceEndpoints endpoints)
    : _appInfoProvider(std::move(appInfoProvider)),
      _lifecycleEvents(lifecycleEvents),
      _nativePopup(std::move(nativePopup)),
      _dataSource(std::move(dataSource)),
      _logger(std::move(logger)) {
    // A failed load is logged and does not stop construction.
    ActionResult<HostPushNotificationsData> result = _dataSource->Load();
    if (result.IsError()) {
        if (const auto* error = _logger->Error())
            error->Log("Failed to load push notifications data from storage. Error code: " +
                       std::to_string(result.ErrorCode));
    }
    // Keeps _data non-null from here on, whether the load failed or simply gave no record;
    // SetPushNotificationsData refuses null for its part.
    _data = result.Result ? result.Result : PushNotificationsConstants::DefaultPushNotificationsData();

    // Anything but a known production environment, an absent provider included, uses the staging
    // endpoint.
    const bool production = _appInfoProvider && _appInfoProvider->Environment() == Environment::Production;
    OpenConnection(production ? endpoints.Production : endpoints.Staging);

    // Host events are passed on through the proxy's own events, so its listeners need not know the
    // lifecycle object.
    _focusToken = _lifecycleEvents.AddApplicationFocusHandler([this](bool hasFocus) { _applicationFocusEvent.Raise(hasFocus); });
    _updateToken = _lifecycleEvents.AddUpdateHandler([this](float deltaTime) { _updateEvent.Raise(deltaTime); });
}

HostPushNotificationsProxy::~HostPushNotificationsProxy() {
    // Both handlers capture this; left registered, they would be called on a destroyed proxy.
    _lifecycleEvents.RemoveApplicationFocusHandler(_focusToken);
    _lifecycleEvents.RemoveUpdateHandler(_updateToken);
}

// Leaves _connection null when the endpoint is empty or refused, and that null is what switches
// submission off. An empty endpoint is a normal setting and logged as info, a refused one as an
// error.
void HostPushNotificationsProxy::OpenConnection(const std::string& endpoint) {
    if (endpoint.empty()) {
        if (const auto* info = _logger->Info()) info->Log("Push token submission is off: no push-service endpoint is set");
        return;
    }
    if (!IsAcceptedEndpoint(endpoint)) {
        if (const auto* error = _logger->Error())
            error->Log("Push token submission is off: the push-service endpoint must be an https address, not \"" +
                       endpoint + "\"");
        return;
    }
    // No signature, no authorization token, no extra headers: the service
    // takes the submission as it is.
    _connection = std::make_unique<EngineHttpConnection>(endpoint);
}

engine::Task<bool> HostPushNotificationsProxy::ShowPopup(std::string title, std::string body, std::string okText,
                                                         std::string cancelText) {
    // With no native popup the answer is an already finished false, so callers can await it as
    // usual.
    if (!_nativePopup) return engine::Task<bool>::FromResult(false);
    return _nativePopup->ShowPopup(std::move(title), std::move(body), std::move(okText), std::move(cancelText));
}

void HostPushNotificationsProxy::SendPushTokenRequest(std::optional<std::string> appId,
                                                      std::optional<std::string> installId,
                                                      std::optional<std::string> pushToken,
                                                      std::string permissionLevel, std::string os,
                                                      std::optional<std::string> buildVariant) {
    // Submission is off; the reason was logged once, when the proxy was built.
    if (!_connection) return;
    HostPushTokenRequest request;
    request.AppId() = std::move(appId);
    request.InstallId() = std::move(installId);
    request.PushToken() = std::move(pushToken);
    request.PermissionLevel() = std::move(permissionLevel);
    request.Os() = std::move(os);
    request.BuildVariant() = std::move(buildVariant);
    // Not awaited: the caller goes on at once and learns nothing of the outcome.
    _connection->Send(PushNotificationsConstants::PushTokenSubmitPath, request.ToJsonText(), HttpMethod::Post()).Forget();
}

void HostPushNotificationsProxy::SetPushNotificationsData(std::shared_ptr<IPushNotificationsData> data) {
    if (!data) return;
    // A record of the host's own type is kept as the very object passed in, so later changes the
    // caller makes to it show here too. Another implementation is copied value by value, because
    // the data source stores the host type.
    auto record = std::dynamic_pointer_cast<HostPushNotificationsData>(data);
    if (!record) {
        record = std::make_shared<HostPushNotificationsData>();
        record->SetRegisteredCategoryIds(data->RegisteredCategoryIds());
        record->SetPermissionWasRequested(data->PermissionWasRequested());
        record->SetPushToken(data->PushToken());
    }
    // Memory is switched before the save, so it holds the new data whatever comes of the save.
    _data = std::move(record);
    _dataSource->Save(_data);
}

}  // namespace bfn
