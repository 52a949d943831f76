/*
 * Schedules and cancels local notifications through the notification center, and turns those that
 * arrive or open the app into NotificationData events. Init connects the arrival and focus
 * handlers, then checks whether a notification opened the app. The last opened id is shared by
 * both paths, so a notification reported as opened is not reported again under that id. Ids travel
 * as decimal text outside this class and as 32-bit integers towards the center.
 */
#include "sdk/engagement/notifications/local_notifications.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <mutex>
#include <random>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/json/json_text.h"

namespace bfn {

namespace {

constexpr const char* IntentDataError =
    "Failed to deserialize notification intent data. Probably it contains wrong json string.Intent data: ";

// FNV-1a over the bytes of the text. The unsigned product wraps modulo 2^32, which the hash relies
// on, and reading bytes as unsigned char keeps values above 127 from being sign-extended.
std::uint32_t Hash32(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace

// Hashes the current time down to the microsecond into a base, then adds a random offset from 0 to
// 9999, so two calls that read the same time can still get different ids.
std::int32_t NotificationUtils::GetRandomNotificationId() {
    constexpr std::int32_t randomSpan = 10000;
    static std::mutex mutex;
    static std::mt19937 generator{std::random_device{}()};

    const engine::DateTime now = engine::DateTime::Now();
    // A tick is 100 nanoseconds, so dividing by 10 gives microseconds: 1234567 ticks past the
    // second become 123456.
    const std::int64_t microseconds = (now.TicksValue() % engine::DateTime::TicksPerSecond) / 10;
    char text[32];
    // Zero padding gives each field a fixed width: 2024-03-05 09:07:02 with 123456 microseconds
    // becomes "240305090702123456".
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d%06lld", now.Year() % 100, now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second(), static_cast<long long>(microseconds));
    // Kept below the top of the range, so the random part never overflows
    // into a negative id.
    const auto base = static_cast<std::int32_t>((Hash32(text) & 0x7fffffffu) %
                                                static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max() -
                                                                           randomSpan + 1));
    // The generator is shared by all callers and is not thread-safe by itself; the lock is held
    // until the draw in the return statement is done.
    std::lock_guard lock(mutex);
    // The largest base is 2147473647 and the largest offset 9999, so the sum ends at 2147483646,
    // just inside the 32-bit range.
    return base + std::uniform_int_distribution<std::int32_t>(0, randomSpan - 1)(generator);
}

// The center is fetched once, here. One put in place later through AndroidNotificationCenter::Set
// does not reach this object.
AndroidLocalNotifications::AndroidLocalNotifications(std::shared_ptr<IPushNotificationsProxy> proxy,
                                                     ILoggerFactory& loggerFactory)
    : _proxy(std::move(proxy)),
      _logger(loggerFactory.GetLogger(LogTags{"BFNSDK", "PushNotifications"})),
      _center(AndroidNotificationCenter::Get()) {}

AndroidLocalNotifications::~AndroidLocalNotifications() = default;

// Handlers for opened notifications must be attached before this call to hear of the one that
// launched the app: CheckOpened marks it as handled even when nobody listens.
void AndroidLocalNotifications::Init() {
    _arrivalSubscription =
        _center->AddNotificationReceivedHandler([this](const AndroidNotificationIntentData& n) { OnArrived(n); });
    _focusSubscription = _proxy->AddApplicationFocusHandler([this](bool hasFocus) { OnFocus(hasFocus); });
    CheckOpened();
}

void AndroidLocalNotifications::CheckOpened() {
    const std::optional<AndroidNotificationIntentData> intent = _center->GetLastNotificationIntent();
    // The center may return the same intent at each focus change; comparing ids keeps one opening
    // from being raised twice.
    if (!intent || intent->Id == _lastOpenedId) return;
    if (_opened.HasHandlers()) _opened.Raise(Convert(*intent));
    _lastOpenedId = intent->Id;
    _center->CancelNotification(intent->Id);
}

void AndroidLocalNotifications::OnFocus(bool hasFocus) {
    // Only gaining focus matters, since a tap on a notification brings the app to the front.
    if (!hasFocus) return;
    CheckOpened();
    _center->CancelDisplayedNotification(-1);
}

void AndroidLocalNotifications::OnArrived(const AndroidNotificationIntentData& notification) {
    // A notification already reported as opened is not reported as received too.
    if (notification.Id == _lastOpenedId) return;
    if (_received.HasHandlers()) _received.Raise(Convert(notification));
}

// The payload starts as an empty object and is replaced only after a successful parse, so absent,
// empty or malformed intent data still yields a notification with its id and channel.
NotificationData AndroidLocalNotifications::Convert(const AndroidNotificationIntentData& notification) const {
    engine::Json payload = engine::Json::object();
    if (const auto& text = notification.Notification.IntentData; text && !text->empty()) {
        try {
            engine::Json parsed = engine::ParseJson(*text);
            // Valid JSON such as "[1,2]" is refused as well, because receivers get an object; it
            // takes the same logging path as text that fails to parse.
            if (!parsed.is_object()) throw engine::JsonError("the intent data is not a JSON object");
            payload = std::move(parsed);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            if (const auto* error = _logger->Error()) error->Log(IntentDataError + *text);
        }
    }
    return NotificationData(std::to_string(notification.Id), notification.Channel, std::move(payload));
}

// Brings the channels in line with the given list, using the ids stored by the previous call. With
// "a" and "b" stored and "b" and "c" given, "a" is deleted, "b" and "c" are registered, and "b"
// and "c" are stored. An empty list is refused and leaves the channels as they are.
void AndroidLocalNotifications::SetupCategories(const std::vector<CategoryRequest>& categories) {
    if (categories.empty()) {
        if (const auto* error = _logger->Error()) error->Log("You should specify at least one category");
        return;
    }
    const std::shared_ptr<IPushNotificationsData> data = _proxy->GetPushNotificationsData();
    std::vector<std::string> registered = data->RegisteredCategoryIds();
    for (const std::string& id : registered) {
        const bool wanted = std::any_of(categories.begin(), categories.end(),
                                        [&](const CategoryRequest& c) { return c.CategoryId == id; });
        // The fallback channel survives even when the list omits it, though its id is then no
        // longer among the stored ones.
        if (!wanted && id != FallbackChannelId) _center->DeleteNotificationChannel(id);
    }
    registered.clear();
    for (const CategoryRequest& category : categories) {
        AndroidNotificationChannel channel;
        channel.Id = category.CategoryId;
        channel.Name = category.CategoryName;
        channel.Description = category.CategoryDescription;
        // On Android, high importance lets a notification pop up over the app in use; the default
        // level does not.
        channel.Importance =
            category.ShowInForeground ? AndroidNotificationImportance::High : AndroidNotificationImportance::Default;
        channel.CanShowBadge = category.ShowBadge;
        channel.EnableVibration = true;
        _center->RegisterNotificationChannel(channel);
        registered.push_back(category.CategoryId);
    }
    // Stored only after the loops, so the next call compares against exactly the list registered
    // here.
    data->SetRegisteredCategoryIds(std::move(registered));
    _proxy->SetPushNotificationsData(data);
}

std::string AndroidLocalNotifications::Post(const NotificationRequest& request, engine::DateTime fireTime,
                                            std::optional<engine::DateTime::Ticks> repeatInterval) {
    AndroidNotification notification;
    notification.Title = request.Title;
    notification.Text = request.Body;
    notification.SmallIcon = request.SmallIconId;
    notification.LargeIcon = request.LargeIconId;
    notification.FireTime = fireTime;
    notification.RepeatInterval = repeatInterval;
    notification.Number = request.ShowBadge ? 1 : 0;
    notification.ShouldAutoCancel = true;
    // A null payload leaves the intent data unset, which Convert later reads back as an empty
    // object.
    if (!request.Payload.is_null()) notification.IntentData = request.Payload.dump();
    const std::int32_t id = NotificationUtils::GetRandomNotificationId();
    _center->SendNotificationWithExplicitID(notification, request.CategoryId, id);
    // This text is the handle callers keep; Cancel parses it back into the same integer.
    return std::to_string(id);
}

// A repeatable request becomes one notification that carries its interval. Otherwise ShowCount
// separate notifications are posted, each with its own id, and the caller needs all returned ids
// to cancel the series. ShowCount must not be negative; zero gives an empty list.
std::vector<std::string> AndroidLocalNotifications::ScheduleNotification(const NotificationRequest& request,
                                                                         const NotificationTimeRequest& timeRequest) {
    if (timeRequest.IsRepeatable()) return {Post(request, timeRequest.FireDate, timeRequest.RepeatInterval)};
    std::vector<std::string> ids;
    ids.reserve(static_cast<std::size_t>(timeRequest.ShowCount));
    // The interval counts in whole seconds, as the package takes it.
    const auto interval = std::chrono::duration_cast<std::chrono::seconds>(timeRequest.RepeatInterval);
    // The first one fires at FireDate itself. With a count of 3 and an interval of 90.5 seconds,
    // cut to 90, a start at 10:00:00 gives 10:00:00, 10:01:30 and 10:03:00.
    for (std::int32_t i = 0; i < timeRequest.ShowCount; ++i)
        ids.push_back(Post(request, timeRequest.FireDate + std::chrono::duration_cast<engine::DateTime::Ticks>(interval * i),
                           std::nullopt));
    return ids;
}

void AndroidLocalNotifications::Cancel(const std::string& id) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text must be one integer: from_chars stops at the first foreign character, so
    // "12a" is caught by the end check, while a number beyond 32 bits is caught by the error code.
    if (id.empty() || ec != std::errc() || end != id.data() + id.size()) {
        if (const auto* error = _logger->Error())
            error->Log("Failed to cancel notification with id '" + id +
                       "'. Please use int parsable identifiers to cancel notifications on android");
        return;
    }
    _center->CancelNotification(value);
}

void AndroidLocalNotifications::CancelAll() { _center->CancelAllNotifications(); }

}  // namespace bfn
