/*
 * Builds hosts for tests and supplies doubles for analytics, haptics, push notifications and ads.
 * Creating a builder only stores a factory; the device plug-ins, composers and host are made when
 * the host is brought up. A test changes the host through a callback that replaces entries in the
 * composer table after the standard composers are built and before the host takes the table. The
 * doubles record what they receive, and several can be told to fail. By default the game server is
 * a local port that refuses connections, so bring-up doesn't depend on a network.
 */
#include "tests/host_bridge/host_test_support.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/platform_plugins.h"
#include "engine/scene/prefab_registry.h"
#include "sdk/core/device/language_code_provider.h"
#include "sdk/core/device/memory_info_provider.h"
#include "sdk/core/device/startup_time_provider.h"
#include "sdk/engagement/haptics/android_native_wrapper.h"
#include "tests/support/loopback_server.h"

namespace lexiburst::test {

namespace {

// The phone's device plug-ins the host asks at bring-up and in its requests,
// with fixed figures; the desktop app registers its own in their place.
void RegisterDevicePlugins() {
    engine::PluginClass memory;
    memory.StaticMethod("getMemoryInfo", [](const engine::PluginArgs&) -> engine::PluginValue {
        auto info = std::make_shared<engine::PluginObject>("MemoryInfo");
        // The 64-bit type is needed: 4096 times 1048576 is 4294967296, one more than an unsigned
        // 32-bit integer can hold.
        info->Field("totalMem", engine::PluginValue(std::int64_t{4096} * 1048576))
            .Field("availMem", engine::PluginValue(std::int64_t{1024} * 1048576))
            .Field("lowMemory", engine::PluginValue(false));
        return info;
    });
    engine::PlatformPlugins::RegisterClass(bfn::AndroidMemoryInfoProvider::PluginClassName, std::move(memory));

    auto startup = std::make_shared<engine::PluginObject>(bfn::AndroidStartupTimeProvider::PluginClassName);
    startup->Method("getElapsedTimeSinceInitMs",
                    [](const engine::PluginArgs&) -> engine::PluginValue { return std::int64_t{HostStartupMs}; });
    // Always 300 ms more than the time since init, as the process starts before the app's own
    // initialisation does.
    startup->Method("getElapsedTimeSinceProcessStartMs",
                    [](const engine::PluginArgs&) -> engine::PluginValue { return std::int64_t{HostStartupMs + 300}; });
    engine::PluginClass startupClass;
    // The lambda shares ownership of the one object made above, so every getInstance call returns
    // the same instance and it outlives this function.
    startupClass.StaticMethod("getInstance",
                              [startup](const engine::PluginArgs&) -> engine::PluginValue { return startup; });
    engine::PlatformPlugins::RegisterClass(bfn::AndroidStartupTimeProvider::PluginClassName, std::move(startupClass));

    engine::PluginClass language;
    // Reached through a constructor rather than a static getter, so each use gets a fresh object
    // with the same fixed locale.
    language.Constructor([](const engine::PluginArgs&) {
        auto instance = std::make_shared<engine::PluginObject>(bfn::AndroidLanguageCodeProvider::PluginClassName);
        instance->Method("getDefaultLocale",
                         [](const engine::PluginArgs&) -> engine::PluginValue { return std::string("en-US"); });
        return instance;
    });
    engine::PlatformPlugins::RegisterClass(bfn::AndroidLanguageCodeProvider::PluginClassName, std::move(language));

    // The desktop's haptics helper, as the app registers it: no vibrator.
    engine::PlatformPlugins::RegisterClass(bfn::AndroidNativeWrapper::PluginClassName,
                                           bfn::DesktopHapticPlugin::VersionedHapticHelper());
}

}  // namespace

// The address is well formed but nothing accepts connections on the port, so requests fail quickly
// instead of waiting for a timeout. No signature key is supplied.
HostGameServer RefusedGameServer() {
    return {"http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()), std::nullopt};
}

// Points both the production and the staging settings at the same server, so it doesn't matter
// which environment the host picks. A null second entry marks a variable that takes the URL; the
// others take the optional key.
ScopedHostGameServer::ScopedHostGameServer(const HostGameServer& server) {
    const std::pair<const char*, const std::optional<std::string>*> settings[] = {
        {"LEXIBURST_PRODUCTION_SERVER_URL", nullptr},
        {"LEXIBURST_STAGING_SERVER_URL", nullptr},
        {"LEXIBURST_PRODUCTION_SIGNATURE_KEY", &server.signatureKey},
        {"LEXIBURST_STAGING_SIGNATURE_KEY", &server.signatureKey}};
    for (const auto& [name, key] : settings) {
        const char* before = std::getenv(name);
        // The old value is copied into a string before Put changes the variable, since the pointer
        // from getenv may not stay valid after that. An unset variable is saved as nullopt, which
        // is different from one set to empty text.
        _saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        // A missing signature key is passed on as nullopt, which removes the variable, so a key
        // from the developer's own environment can't leak into the test.
        Put(name, key ? *key : std::optional<std::string>(server.url));
    }
}

ScopedHostGameServer::~ScopedHostGameServer() {
    // Restores in the reverse of the order in which the values were saved, and unsets the
    // variables that did not exist before. The environment belongs to the whole process, so
    // leaving it changed would affect later tests.
    for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) Put(it->first, it->second);
}

void ScopedHostGameServer::Put(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

HostBuilder* CreateHostBuilder(std::function<void(HostComposerTable&)> adjust) {
    return CreateHostBuilder(RefusedGameServer(), std::move(adjust));
}

// Nothing is built yet. The server and the callback are moved into the stored factory, so they
// remain available after this function returns.
HostBuilder* CreateHostBuilder(HostGameServer server, std::function<void(HostComposerTable&)> adjust) {
    auto* builder = engine::SceneObject::Create("HostBuilder")->AddComponent<HostBuilder>();
    builder->hostFactory = [adjust = std::move(adjust), server = std::move(server)] {
        RegisterDevicePlugins();
        // The app registers its support desk before the host is built; a
        // bare template keeps a test's bring-up as quiet as the app's.
        if (!engine::PrefabRegistry::IsRegistered("Zendesk"))
            engine::PrefabRegistry::Register("Zendesk", engine::Prefab{"Zendesk", [](engine::SceneObject&) {}});
        Builder composers;
        {
            // Read by the app information as its composer is made.
            const ScopedHostGameServer settings(server);
            // Runs inside the inner scope, so the server settings are in place while the composers
            // are made and are restored straight afterwards.
            composers.Build();
        }
        HostComposerTable table = composers.Composers();
        // Kept from before the callback runs, so that comparing pointers afterwards shows whether
        // the test replaced the analytics composer.
        const auto builtAnalytics = table.Get<bfn::AnalyticsComposer>();
        if (adjust) adjust(table);
        // The modules built above over the host's pipeline (the session
        // module sends as the host starts) keep it when a test gives the host
        // analytics of its own; it is started here, since its composer no
        // longer is, and what it hears never reaches the test's analytics.
        if (table.Get<bfn::AnalyticsComposer>() != builtAnalytics) builtAnalytics->Analytics()->Init();
        // The table is moved in last, so the host sees the test's replacements from the start.
        return std::make_shared<Host>(std::move(table));
    };
    return builder;
}

// Steps no frames, so a bring-up that hasn't finished by the time the call returns counts as
// failure. The completion test comes first and keeps GetResult from being called on an unfinished
// task.
bool BringUp(HostBuilder& builder) {
    auto wait = builder.WaitForInitialization();
    return wait.IsCompleted() && wait.GetResult();
}

RecordingHostAnalytics::RecordingHostAnalytics() = default;
RecordingHostAnalytics::~RecordingHostAnalytics() = default;

// A name seen for the first time starts at zero, so its first increment gives 1.
void MemoryEventCounter::IncrementCount(const std::string& eventName) { ++counts[eventName]; }

// The count is written in both cases: an unknown name gives 0 and false, while a name stored with
// a count of 0 gives 0 and true.
bool MemoryEventCounter::TryGetEventCount(const std::string& eventName, std::int32_t& count) {
    const auto it = counts.find(eventName);
    count = it == counts.end() ? 0 : it->second;
    return it != counts.end();
}

void MemoryEventCounter::SetEventCount(const std::string& eventName, std::int32_t count) { counts[eventName] = count; }

std::shared_ptr<bfn::IEventCounter> RecordingHostAnalytics::EventCounter() { return counter; }
void RecordingHostAnalytics::Init() {}
// The pipeline hooks are accepted and ignored, so recorded events are exactly as the caller sent
// them, without decoration or processing.
void RecordingHostAnalytics::AddDecorators(const bfn::HandlerList<bfn::IAnalyticsDecorator>&,
                                           const std::vector<std::string>&) {}
void RecordingHostAnalytics::AddSinks(const bfn::HandlerList<bfn::IAnalyticsSink>&, const std::vector<std::string>&) {}
void RecordingHostAnalytics::AddPreprocessors(const bfn::HandlerList<bfn::IAnalyticsPreprocessor>&,
                                              const std::vector<std::string>&) {}
void RecordingHostAnalytics::AddPostprocessors(const bfn::HandlerList<bfn::IAnalyticsPostprocessor>&,
                                               const std::vector<std::string>&) {}

// The event is stored before the configured failure is thrown, so a test can see that a failing
// send was attempted. The screen list is filled only after that point and only for
// Screen_Interaction. A missing or non-text screen name is stored as an empty string, which keeps
// one entry for each such event that got through.
void RecordingHostAnalytics::SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) {
    events.push_back(analyticsEvent);
    if (failure) throw std::runtime_error(*failure);
    if (analyticsEvent->Name != "Screen_Interaction") return;
    const bfn::AnalyticsValue* screen = analyticsEvent->Data.Find("screen_name");
    const std::string* name = screen ? screen->As<std::string>() : nullptr;
    screens.push_back(name ? *name : std::string());
}

FakeAnalyticsComposer::FakeAnalyticsComposer(std::shared_ptr<bfn::IAnalytics> analytics)
    : _analytics(std::move(analytics)) {}
FakeAnalyticsComposer::~FakeAnalyticsComposer() = default;
std::shared_ptr<bfn::IAnalytics> FakeAnalyticsComposer::Analytics() const { return _analytics; }

// The base class is given just a default logger and an empty list; callers get the test's object
// through the overridden accessor.
FakeHapticFeedbackComposer::FakeHapticFeedbackComposer(std::shared_ptr<bfn::IHapticFeedback> feedback)
    : HapticFeedbackComposer(*bfn::LoggerFactory::Default(), {}), _feedback(std::move(feedback)) {}
FakeHapticFeedbackComposer::~FakeHapticFeedbackComposer() = default;
std::shared_ptr<bfn::IHapticFeedback> FakeHapticFeedbackComposer::HapticFeedback() const { return _feedback; }

HostBuilder* CreateHostBuilderWithHaptics(std::shared_ptr<bfn::IHapticFeedback> feedback) {
    return CreateHostBuilder([feedback = std::move(feedback)](HostComposerTable& table) {
        table.Set<bfn::HapticFeedbackComposer>(std::make_shared<FakeHapticFeedbackComposer>(feedback));
    });
}

RecordingPushNotifications::RecordingPushNotifications() = default;
RecordingPushNotifications::~RecordingPushNotifications() = default;

// The name is copied before the call is moved into the list, because it is still needed for the
// failure check. Recording comes before throwing, so a failed call stays visible to the test.
void RecordingPushNotifications::Record(Call call) {
    const std::string what = call.what;
    calls.push_back(std::move(call));
    if (std::find(failing.begin(), failing.end(), what) != failing.end())
        throw std::runtime_error(what + " failed on the device");
}

void RecordingPushNotifications::SetupCategories(const std::vector<bfn::CategoryRequest>& categories) {
    Call call;
    call.what = "SetupCategories";
    call.categories = categories;
    Record(std::move(call));
}

std::vector<std::string> RecordingPushNotifications::ScheduleNotification(const bfn::NotificationRequest& request,
                                                                          const bfn::NotificationTimeRequest& timeRequest) {
    Call call;
    call.what = "ScheduleNotification";
    call.request = request;
    call.time = timeRequest;
    Record(std::move(call));
    // The count includes the call just recorded, so the first notification gets "id-1" and the
    // second "id-2", whatever other calls come between them. A schedule that throws returns no id
    // but is still counted, so the next one skips a number.
    return {"id-" + std::to_string(CallsOf("ScheduleNotification").size())};
}

void RecordingPushNotifications::Cancel(const std::string& id) {
    Call call;
    call.what = "Cancel";
    call.id = id;
    Record(std::move(call));
}

void RecordingPushNotifications::CancelAll() {
    Call call;
    call.what = "CancelAll";
    Record(std::move(call));
}
std::optional<std::string> RecordingPushNotifications::PushToken() const { return std::nullopt; }

std::vector<std::string> RecordingPushNotifications::What() const {
    std::vector<std::string> out;
    for (const auto& call : calls) out.push_back(call.what);
    return out;
}

// The pointers refer to elements of the calls vector. Another recorded call may make it
// reallocate, so use the result before the service is called again.
std::vector<const RecordingPushNotifications::Call*> RecordingPushNotifications::CallsOf(const std::string& what) const {
    std::vector<const Call*> out;
    for (const auto& call : calls)
        if (call.what == what) out.push_back(&call);
    return out;
}

FakePushNotificationsComposer::FakePushNotificationsComposer(bfn::ILifecycleEvents& lifecycle,
                                                             std::shared_ptr<bfn::IPushNotifications> service)
    : PushNotificationsComposer(*bfn::LoggerFactory::Default(), nullptr, lifecycle, nullptr, nullptr),
      _service(std::move(service)) {}
FakePushNotificationsComposer::~FakePushNotificationsComposer() = default;
std::shared_ptr<bfn::IPushNotifications> FakePushNotificationsComposer::PushNotifications() const { return _service; }

HostBuilder* CreateHostBuilderWithPushNotifications(std::shared_ptr<bfn::IPushNotifications> service) {
    return CreateHostBuilder([service = std::move(service)](HostComposerTable& table) {
        // The replacement takes its lifecycle events from the composer already in the table, so it
        // follows the same lifecycle as the rest of the host.
        table.Set<bfn::PushNotificationsComposer>(std::make_shared<FakePushNotificationsComposer>(
            table.Get<bfn::AppLifecycleComposer>()->LifecycleEvents(), service));
    });
}

FakeAdManager::FakeAdManager() = default;
FakeAdManager::~FakeAdManager() = default;
bool FakeAdManager::HasCachedInterstitial() const { return cachedInterstitial; }
bool FakeAdManager::HasCachedRewardedVideo() const { return cachedRewardedVideo; }
bfn::AdShowResult FakeAdManager::ShowInterstitial(const std::string& placement) { return Show(interstitials, placement); }
bfn::AdShowResult FakeAdManager::ShowRewardedVideo(const std::string& placement) { return Show(rewardedVideos, placement); }
void FakeAdManager::ShowBanner() { ++bannerShows; }
void FakeAdManager::HideBanner() { ++bannerHides; }

// The placement is recorded first, both by ad type and in the combined list, so even failed
// attempts can be checked. After that throwing wins over not being shown, and not being shown wins
// over holding the task; otherwise the task is already complete with taskResult.
bfn::AdShowResult FakeAdManager::Show(std::vector<std::string>& record, const std::string& placement) {
    record.push_back(placement);
    shown.push_back(placement);
    if (throwOnShow) throw std::runtime_error("the ad layer failed");
    if (!wasShown) return bfn::AdShowResult::Fail();
    bfn::AdShowResult result;
    result.WasShown = true;
    if (holdTask) {
        // Creates a new pending completion in place of any earlier one, so FinishHeld always
        // settles the latest ad.
        _held.emplace();
        result.Task = _held->GetTask();
    } else {
        result.Task = engine::Task<bool>::FromResult(taskResult);
    }
    return result;
}

bool FakeAdManager::FinishHeld(bool result) {
    if (!_held) return false;
    // The completion is moved out and the slot cleared before the result is set, because setting
    // it can resume code that shows another ad. Clearing afterwards would throw away that new ad's
    // completion.
    auto held = std::move(*_held);
    _held.reset();
    held.SetResult(result);
    return true;
}

bool FakeAdManager::HasHeld() const { return _held.has_value(); }

// The base class is initialised first with a copy of the pointer, and the member then takes the
// original; moving it into the base would leave the member null.
FakeAdsComposer::FakeAdsComposer(bfn::ILifecycleEvents& /*lifecycle*/, bfn::IDateTimeProvider& /*dateTime*/,
                                 std::shared_ptr<bfn::IAdManager> adManager)
    : AdsComposer(adManager), _adManager(std::move(adManager)) {}
FakeAdsComposer::~FakeAdsComposer() = default;
std::shared_ptr<bfn::IAdManager> FakeAdsComposer::AdManager() const { return _adManager; }

std::shared_ptr<FakeAdsComposer> MakeFakeAdsComposer(const HostComposerTable& table,
                                                     std::shared_ptr<bfn::IAdManager> adManager) {
    return std::make_shared<FakeAdsComposer>(table.Get<bfn::AppLifecycleComposer>()->LifecycleEvents(),
                                             table.Get<bfn::UtilitiesComposer>()->DateTimeProvider(),
                                             std::move(adManager));
}

// Unlike the haptics and push variants, this one also brings the host up, so the ad manager must
// be configured for start-up before the call.
HostBuilder* CreateHostWithAdManager(std::shared_ptr<bfn::IAdManager> adManager) {
    HostBuilder* builder = CreateHostBuilder([adManager = std::move(adManager)](HostComposerTable& table) {
        table.Set<bfn::AdsComposer>(MakeFakeAdsComposer(table, adManager));
    });
    BringUp(*builder);
    return builder;
}

}  // namespace lexiburst::test
