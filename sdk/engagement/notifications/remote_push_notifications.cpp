/*
 * Connects the push plug-in to the module's events for received messages, opened notifications and
 * changed tokens. Platform messages reach a scene object that outlives scene changes, which raises
 * them as events for AndroidRemotePushNotifications to handle. Init makes or reuses that object,
 * takes hold of the plug-in, subscribes and only then asks for a token. Opened notifications come
 * by another path: CheckOpened asks the plug-in for its last intent, at the end of Init and on
 * each return of focus.
 */
#include "sdk/engagement/notifications/remote_push_notifications.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/json/json_text.h"
#include "engine/platform/platform_messages.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/operation_cancelled_exception.h"
#include "engine/tasks/task_scheduler.h"

namespace bfn {

namespace {

constexpr const char* IntentDataError =
    "Failed to deserialize notification intent data. Probably it contains wrong json string.Intent data: ";

// The notification id of a payload text, none when it has no integer one.
std::optional<std::int32_t> ReadNotificationId(const engine::Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto it = json.find("notification_id");
    if (it == json.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<std::int64_t>();
    // Read as 64 bits first so that a value too large is refused rather than cut short: 3000000000
    // is above 2147483647 and gives none.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

// The three names are the ones the platform side must send to. The text that comes with a token
// failure is dropped, as the event carries nothing.
void NotificationManagerCallbacksBehaviour::Awake() {
    engine::PlatformMessages::Register(*this, "OnMessageReceived",
                                       [this](const std::string& text) { MessageReceived.Raise(text); });
    engine::PlatformMessages::Register(*this, "OnTokenReceived",
                                       [this](const std::string& token) { TokenReceived.Raise(token); });
    engine::PlatformMessages::Register(*this, "OnTokenFailedToReceive",
                                       [this](const std::string&) { TokenFailedToReceive.Raise(); });
}

AndroidRemotePushNotifications::AndroidRemotePushNotifications(
    std::shared_ptr<IPushNotificationsProxy> proxy, ILoggerFactory& loggerFactory,
    std::shared_ptr<IPushNotificationsPermissions> permissions)
    : _proxy(std::move(proxy)),
      _logger(loggerFactory.GetLogger(LogTags{"BFNSDK", "PushNotifications"})),
      _permissions(std::move(permissions)) {}

// Ends a retry still waiting in RequestTokenAfter, which would otherwise wake and use this object
// after it is gone.
AndroidRemotePushNotifications::~AndroidRemotePushNotifications() { _retryCancellation.Cancel(); }

std::optional<std::string> AndroidRemotePushNotifications::PushToken() const {
    // The record keeps an empty text for "no token yet", which callers see as none.
    const std::string& token = _proxy->GetPushNotificationsData()->PushToken();
    if (token.empty()) return std::nullopt;
    return token;
}

void AndroidRemotePushNotifications::Init() {
    // The callbacks object is shared through a static reference, so a second Init, even from
    // another instance, reuses it instead of registering the platform messages again.
    NotificationManagerCallbacksBehaviour* callbacks = _callbacks.Get();
    if (!callbacks) {
        engine::SceneObject* object = engine::SceneObject::Create(NotificationManagerCallbacksBehaviour::ObjectName);
        callbacks = object->AddComponent<NotificationManagerCallbacksBehaviour>();
        engine::SceneManager::DontDestroyOnLoad(object);
        _callbacks = callbacks;
    }
    // Read before the plug-in check, so UserId() answers in a build without remote push too.
    _userId = _proxy->InstallId();

    // A build without the push plug-in has no remote push: it stays idle.
    if (!engine::PlatformPlugins::HasClass(PluginClassName)) {
        if (const auto* info = _logger->Info()) info->Log("Remote push is off: this build has no push plug-in");
        return;
    }
    {
        engine::PluginClassHandle plugin = engine::PlatformPlugins::FindClass(PluginClassName);
        _manager = plugin.CallStatic<engine::PluginObjectHandle>("getInstance");
    }
    _manager.Call("onApplicationFocus", true);

    // The handlers go in before "requestToken", so an answer that comes at once is not lost.
    _subscriptions += callbacks->MessageReceived.Add([this](const std::string& text) { OnMessageReceived(text); });
    _subscriptions += callbacks->TokenReceived.Add([this](const std::string& token) { OnTokenReceived(token); });
    _subscriptions += callbacks->TokenFailedToReceive.Add([this] { OnTokenFailed(); });
    _manager.Call("requestToken");

    _subscriptions += _proxy->AddApplicationFocusHandler([this](bool hasFocus) {
        _manager.Call("onApplicationFocus", hasFocus);
        if (hasFocus) CheckOpened();
    });
    // Catches the notification that launched the app. Handlers for opened notifications must be
    // added before Init to hear it, since CheckOpened marks the id as reported even when nobody
    // listens.
    CheckOpened();
}

void AndroidRemotePushNotifications::LogUnreadable(const std::string& text) const {
    if (const auto* error = _logger->Error()) error->Log(IntentDataError + text);
}

void AndroidRemotePushNotifications::CheckOpened() {
    // The handle is empty until Init has found the plug-in.
    if (!_manager) return;
    const std::optional<std::string> intent = _manager.Call<std::optional<std::string>>("getLastNotificationIntent");
    if (!intent) return;
    std::optional<std::int32_t> id;
    try {
        // Text that does not parse and JSON without a usable id end the same way, with no id.
        id = ReadNotificationId(engine::ParseJson(*intent));
    } catch (const std::exception&) {
    }
    if (!id) {
        // Not a notification we can name: nothing was opened.
        if (_unreadableIntent != intent) {
            _unreadableIntent = intent;
            LogUnreadable(*intent);
        }
        return;
    }
    // The plug-in may give the same intent again on a later focus gain. After 42 is reported,
    // another 42 stops here, while 43 goes on; only the latest id is remembered.
    if (*id == _lastOpenedId) return;
    _lastOpenedId = *id;
    if (_opened.HasHandlers()) _opened.Raise(Convert(*intent));
}

// Fields are read in the order id, channel, data, and the first bad one ends the reading. With id
// 7 and a number as "channel_id", the result is "7", no category and an empty object, and "data"
// is not looked at. Without a readable id the result carries "-1".
NotificationData AndroidRemotePushNotifications::Convert(const std::string& text) const {
    std::int32_t id = -1;
    std::optional<std::string> category;
    engine::Json payload = engine::Json::object();
    try {
        const engine::Json json = engine::ParseJson(text);
        const std::optional<std::int32_t> readId = ReadNotificationId(json);
        if (!readId) throw engine::JsonError("no integer \"notification_id\"");
        id = *readId;
        if (const auto it = json.find("channel_id"); it != json.end() && !it->is_null()) {
            if (!it->is_string()) throw engine::JsonError("\"channel_id\" is not a text");
            category = it->get<std::string>();
        }
        if (const auto data = json.find("data"); data != json.end() && !data->is_null()) {
            if (!data->is_object()) throw engine::JsonError("\"data\" is not an object");
            if (const auto a = data->find("a"); a != data->end() && !a->is_null()) {
                if (!a->is_object()) throw engine::JsonError("\"data\".\"a\" is not an object");
                payload = *a;
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        LogUnreadable(text);
    }
    return NotificationData(std::to_string(id), std::move(category), std::move(payload));
}

void AndroidRemotePushNotifications::OnMessageReceived(const std::string& text) {
    const bfn::PermissionStatus status = _permissions->PermissionStatus();
    // Provisional and Ephemeral count as not authorised here, so their messages are skipped as
    // well.
    if (status == bfn::PermissionStatus::Authorized) {
        _received.Raise(Convert(text));
        return;
    }
    if (const auto* info = _logger->Info())
        info->Log(std::string("Skipping OnPushNotificationReceived, permission status: ") + PermissionStatusName(status));
}

void AndroidRemotePushNotifications::OnTokenReceived(const std::string& token) {
    const std::shared_ptr<IPushNotificationsData> data = _proxy->GetPushNotificationsData();
    // Saved before the event, so a handler that calls PushToken() already gets the new token.
    data->SetPushToken(token);
    _proxy->SetPushNotificationsData(data);
    _tokenChanged.Raise(token);
}

void AndroidRemotePushNotifications::OnTokenFailed() {
    // The count is not set back when a token arrives, so the limit covers the whole life of this
    // object. The waits grow with it: 1 × 3000, 2 × 3000, then 3 × 3000 ms.
    if (_tokenRetries >= MaxTokenRetries) return;
    ++_tokenRetries;
    RequestTokenAfter(TokenRetryStepMilliseconds * _tokenRetries).Forget();
}

engine::Task<> AndroidRemotePushNotifications::RequestTokenAfter(int milliseconds) {
    // A local copy of the token, which stays valid in the coroutine after the object is destroyed.
    const engine::CancellationToken cancellation = _retryCancellation.Token();
    try {
        co_await engine::Delay(milliseconds, cancellation);
    } catch (const engine::OperationCancelledException&) {
        co_return;
    }
    // Cancellation is tested first, so that after the destructor has run the member _manager is
    // not touched.
    if (cancellation.IsCancellationRequested() || !_manager) co_return;
    _manager.Call("requestToken");
}

}  // namespace bfn
