/*
 * Joins permission, remote and local notifications into one object and reports what happens to
 * analytics and the push service. Init attaches handlers to each part and starts it; from then on,
 * permission and token changes flow to the token sender, while received and opened notifications
 * flow to analytics. Opened ones also go to the app's own handlers, and the latest is kept for
 * handlers added afterwards. The token sender drops a submission equal to the one before, so
 * callers may send freely. The factory at the end wires the parts together.
 */
#include "sdk/engagement/notifications/push_notifications.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/core/device/operating_system_provider.h"

namespace bfn {

PushTokenSender::PushTokenSender(std::shared_ptr<IPushNotificationsProxy> proxy, ILoggerFactory& loggerFactory)
    : _proxy(std::move(proxy)), _logger(loggerFactory.GetLogger(LogTags{"BFNSDK", "PushNotifications"})) {}

std::string PushTokenSender::MaskedToken(const std::optional<std::string>& token) {
    if (!token) return "none";
    // A short token would be shown almost whole: only its length is told.
    const std::string shown = token->size() > 12 ? token->substr(0, 6) : std::string();
    // A token of 64 characters gives its first 6, the ellipsis and "(64 characters)"; one of 12
    // gives just the ellipsis and "(12 characters)".
    return shown + "\u2026(" + std::to_string(token->size()) + " characters)";
}

void PushTokenSender::SendPushToken(std::optional<std::string> token, bfn::PermissionStatus status) {
    // Both halves must match to skip: the same token with a new status is sent again. On a first
    // start with no token and an undetermined permission, nothing goes out.
    if (token == _lastSentToken && status == _lastSentStatus) return;
    // Copied, not moved, because the log line and the request below still need the token.
    _lastSentToken = token;
    _lastSentStatus = status;
    if (const auto* info = _logger->Info())
        info->Log("Send push token, token: " + MaskedToken(token) + ", permission status: " + PermissionStatusName(status));
    _proxy->SendPushTokenRequest(_proxy->AppId(), _proxy->InstallId(), std::move(token), PermissionStatusName(status),
                                 OperatingSystemDescription(), _proxy->BuildVariant());
}

PushNotifications::PushNotifications(std::shared_ptr<IPushNotificationsPermissions> permissions,
                                     std::shared_ptr<IRemotePushNotifications> remote,
                                     std::shared_ptr<ILocalNotifications> local,
                                     std::shared_ptr<IPushTokenSender> tokenSender,
                                     std::shared_ptr<IAnalytics> analytics, ILoggerFactory& loggerFactory)
    : _permissions(std::move(permissions)),
      _remote(std::move(remote)),
      _local(std::move(local)),
      _tokenSender(std::move(tokenSender)),
      _analytics(std::move(analytics)),
      _logger(loggerFactory.GetLogger(LogTags{"BFNSDK", "PushNotifications"})) {}

engine::NewSubscription PushNotifications::AddPushNotificationOpenedHandler(NotificationHandler handler) {
    if (!handler) return {};
    // The notification that launched the app reaches those who listen late.
    if (_lastOpened) handler(*_lastOpened);
    // Added only after the stored notification was delivered, so the handler is not yet in the
    // list when it gets that one directly.
    return _opened.Add(std::move(handler));
}

// Each part gets its handlers before its own Init, so that what it raises while starting is heard.
// Permissions start before the two notification sources, because OnReceived reads the permission
// status. An exception from a part leaves the later ones unstarted.
void PushNotifications::Init() {
    if (const auto* info = _logger->Info()) info->Log("Init in progress");
    _tokenSender->Init();

    // The handlers capture this, so they must not outlive the object. _subscriptions is the last
    // member declared and is therefore destroyed first.
    _subscriptions += _remote->AddPushTokenChangedHandler([this](const std::string& token) { OnPushTokenChanged(token); });
    _subscriptions +=
        _permissions->AddPermissionStatusChangedHandler([this](bfn::PermissionStatus s) { OnPermissionStatusChanged(s); });
    _permissions->Init();

    _subscriptions += _local->AddNotificationReceivedHandler([this](const NotificationData& n) { OnReceived(n); });
    _subscriptions += _local->AddNotificationOpenedHandler([this](const NotificationData& n) { OnOpened(n); });
    _local->Init();

    _subscriptions += _remote->AddPushNotificationReceivedHandler([this](const NotificationData& n) { OnReceived(n); });
    _subscriptions += _remote->AddPushNotificationOpenedHandler([this](const NotificationData& n) { OnOpened(n); });
    _remote->Init();

    // Covers a token and status that were already there and raised no change. If a handler above
    // has just sent the same pair, PushTokenSender drops this one.
    _tokenSender->SendPushToken(PushToken(), PermissionStatus());
}

void PushNotifications::OnPermissionStatusChanged(bfn::PermissionStatus status) {
    if (const auto* info = _logger->Info())
        info->Log(std::string("Permission status changed to ") + PermissionStatusName(status));
    // App handlers hear of every status; the branches below act on Denied and Authorized alone, so
    // Provisional causes no event and no submission here.
    _permissionStatusChanged.Raise(status);
    if (status == bfn::PermissionStatus::Denied) {
        if (_analytics) _analytics->SendPushNotificationPermissionDeniedEvent();
        // The service is told of the refusal without a token. On a later Authorized the token is
        // read afresh from the remote part.
        _tokenSender->SendPushToken(std::nullopt, bfn::PermissionStatus::Denied);
    } else if (status == bfn::PermissionStatus::Authorized) {
        if (_analytics) _analytics->SendPushNotificationPermissionAuthorizedEvent();
        _tokenSender->SendPushToken(PushToken(), bfn::PermissionStatus::Authorized);
    }
}

void PushNotifications::OnPushTokenChanged(const std::string& token) {
    const bfn::PermissionStatus status = PermissionStatus();
    // A token that arrives while permission is denied is held back; the Authorized branch above
    // picks it up once permission is given.
    if (status != bfn::PermissionStatus::Denied) _tokenSender->SendPushToken(token, status);
}

std::optional<std::string> PushNotifications::TemplateId(const NotificationData& notification) {
    const engine::Json& payload = notification.Payload();
    if (!payload.is_object()) return std::nullopt;
    const auto it = payload.find("template_id");
    if (it == payload.end() || it->is_null()) return std::nullopt;
    // A value that is not text is passed on as its JSON text, so the number 42 and the string "42"
    // give the same id.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

void PushNotifications::OnOpened(const NotificationData& notification) {
    if (const auto* info = _logger->Info()) info->Log("Push Notification Opened.");
    if (_analytics) _analytics->SendPushNotificationOpenedEvent(TemplateId(notification));
    // Stored before the handlers run, so one that is added during the raise already finds it. A
    // newer notification replaces it.
    _lastOpened = notification;
    _opened.Raise(notification);
}

void PushNotifications::OnReceived(const NotificationData& notification) {
    const bfn::PermissionStatus status = PermissionStatus();
    // Receipts count only while notifications may be shown, fully or provisionally. OnOpened has
    // no such test.
    if (status != bfn::PermissionStatus::Authorized && status != bfn::PermissionStatus::Provisional) return;
    if (const auto* info = _logger->Info()) info->Log("Push Notification Received");
    if (_analytics) _analytics->SendPushNotificationReceivedEvent(TemplateId(notification));
}

engine::Task<bool> PushNotifications::AskForPermissionsAsync() {
    if (const auto* info = _logger->Info()) info->Log("Request notification permission");
    const bfn::PermissionStatus status = co_await _permissions->RequestPermission();
    // A provisional permission counts as false here, although OnReceived accepts it.
    co_return status == bfn::PermissionStatus::Authorized;
}

void PushNotifications::OpenNativeNotificationSettings() {
    try {
        engine::PluginClassHandle settings = engine::PlatformPlugins::FindClass(SettingsPluginClassName);
        // An exception from the lookup or the call is logged and goes no further, so the caller
        // gets no sign of failure.
        settings.CallStatic("open");
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

std::shared_ptr<IPushNotifications> PushNotificationsFactory::Create(std::shared_ptr<IPushNotificationsProxy> proxy,
                                                                     std::shared_ptr<IAnalytics> analytics,
                                                                     ILoggerFactory& loggerFactory) {
    // Made first because the remote part takes it as well: both it and the notifications object
    // must share one permissions object to see the same status.
    auto permissions = PushNotificationsPermissionsFactory::Create(proxy);
    auto local = LocalNotificationsFactory::Create(proxy, loggerFactory);
    auto remote = RemoteNotificationsFactory::Create(proxy, loggerFactory, permissions);
    auto sender = std::make_shared<PushTokenSender>(proxy, loggerFactory);
    return std::make_shared<PushNotifications>(std::move(permissions), std::move(remote), std::move(local),
                                               std::move(sender), std::move(analytics), loggerFactory);
}

}  // namespace bfn
