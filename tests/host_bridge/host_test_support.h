#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "host_bridge/host/builder.h"
#include "host_bridge/host/host.h"
#include "host_bridge/host/host_builder.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/support/recording_haptic_feedback.h"

namespace lexiburst::test {

// A host builder in the scene whose bring-up builds the real composers and
// then lets the test put composers of its own into their rows.
HostBuilder* CreateHostBuilder(std::function<void(HostComposerTable&)> adjust = {});

// Bring-up never waits for anything, so the first wait ends within the call.
bool BringUp(HostBuilder& builder);

// The host's analytics as the game sends to it.
class RecordingHostAnalytics final : public bfn::IAnalytics {
public:
    RecordingHostAnalytics();
    ~RecordingHostAnalytics() override;
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) override;
    void SendWordGame_ScreenInteractionEvent(const engine::Json&, const std::string& screen_name, const std::string&,
                                             const std::string&) override;
    std::vector<std::string> screens;
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> events;
};

class FakeAnalyticsComposer final : public bfn::AnalyticsComposer {
public:
    explicit FakeAnalyticsComposer(std::shared_ptr<bfn::IAnalytics> analytics);
    ~FakeAnalyticsComposer() override;
    std::shared_ptr<bfn::IAnalytics> Analytics() const override;

private:
    std::shared_ptr<bfn::IAnalytics> _analytics;
};

class FakeHapticFeedbackComposer final : public bfn::HapticFeedbackComposer {
public:
    explicit FakeHapticFeedbackComposer(std::shared_ptr<bfn::IHapticFeedback> feedback =
                                            std::make_shared<RecordingHapticFeedback>());
    ~FakeHapticFeedbackComposer() override;
    std::shared_ptr<bfn::IHapticFeedback> HapticFeedback() const override;

private:
    std::shared_ptr<bfn::IHapticFeedback> _feedback;
};

// The host's push-notification service as the game calls it: every call in
// order, with what it was handed. A call named in `failing` throws instead
// (after being recorded), as a platform package may.
class RecordingPushNotifications final : public bfn::IPushNotifications {
public:
    struct Call {
        std::string what;  // "SetupCategories", "ScheduleNotification", "Cancel" or "CancelAll"
        std::vector<bfn::CategoryRequest> categories;      // for "SetupCategories"
        std::optional<bfn::NotificationRequest> request;   // for "ScheduleNotification"
        std::optional<bfn::NotificationTimeRequest> time;  // for "ScheduleNotification"
        std::string id;                                    // for "Cancel"
    };

    RecordingPushNotifications();
    ~RecordingPushNotifications() override;
    void SetupCategories(const std::vector<bfn::CategoryRequest>& categories) override;
    // Answers "id-1", "id-2", ... one per call.
    std::vector<std::string> ScheduleNotification(const bfn::NotificationRequest& request,
                                                  const bfn::NotificationTimeRequest& timeRequest) override;
    void Cancel(const std::string& id) override;
    void CancelAll() override;
    std::optional<std::string> PushToken() const override;

    std::vector<std::string> What() const;
    std::vector<const Call*> CallsOf(const std::string& what) const;

    std::vector<Call> calls;
    std::vector<std::string> failing;

private:
    void Record(Call call);
};

class FakePushNotificationsComposer final : public bfn::PushNotificationsComposer {
public:
    FakePushNotificationsComposer(bfn::ILifecycleEvents& lifecycle, std::shared_ptr<bfn::IPushNotifications> service);
    ~FakePushNotificationsComposer() override;
    std::shared_ptr<bfn::IPushNotifications> PushNotifications() const override;

private:
    std::shared_ptr<bfn::IPushNotifications> _service;
};

// A host whose push row hands out the given service (none: no service).
HostBuilder* CreateHostBuilderWithPushNotifications(std::shared_ptr<bfn::IPushNotifications> service);

// A host whose haptics row hands out the given device (none: no haptics).
HostBuilder* CreateHostBuilderWithHaptics(std::shared_ptr<bfn::IHapticFeedback> feedback);

class FakeAdManager final : public bfn::IAdManager {
public:
    ~FakeAdManager() override;
};

class FakeAdsComposer final : public bfn::AdsComposer {
public:
    explicit FakeAdsComposer(bfn::ILifecycleEvents& lifecycle, bfn::IDateTimeProvider& dateTime);
    ~FakeAdsComposer() override;
    std::shared_ptr<bfn::IAdManager> AdManager() const override;

private:
    std::shared_ptr<bfn::IAdManager> _adManager;
};

}  // namespace lexiburst::test

namespace lexiburst::test {

std::shared_ptr<FakeAdsComposer> MakeFakeAdsComposer(const HostComposerTable& table);

}  // namespace lexiburst::test
