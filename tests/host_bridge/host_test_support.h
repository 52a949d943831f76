#pragma once

#include <functional>
#include <memory>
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
inline HostBuilder* CreateHostBuilder(std::function<void(HostComposerTable&)> adjust = {}) {
    auto* builder = engine::SceneObject::Create("HostBuilder")->AddComponent<HostBuilder>();
    builder->hostFactory = [adjust = std::move(adjust)] {
        Builder composers;
        composers.Build();
        HostComposerTable table = composers.Composers();
        if (adjust) adjust(table);
        return std::make_shared<Host>(std::move(table));
    };
    return builder;
}

// Bring-up never waits for anything, so the first wait ends within the call.
inline bool BringUp(HostBuilder& builder) {
    auto wait = builder.WaitForInitialization();
    return wait.IsCompleted() && wait.GetResult();
}

// The host's analytics as the game sends to it.
class RecordingHostAnalytics final : public bfn::IAnalytics {
public:
    void SendEvent(const std::shared_ptr<bfn::AnalyticsEvent>& analyticsEvent) override {
        events.push_back(analyticsEvent);
    }
    void SendWordGame_ScreenInteractionEvent(const engine::Json&, const std::string& screen_name, const std::string&,
                                             const std::string&) override {
        screens.push_back(screen_name);
    }
    std::vector<std::string> screens;
    std::vector<std::shared_ptr<bfn::AnalyticsEvent>> events;
};

class FakeAnalyticsComposer final : public bfn::AnalyticsComposer {
public:
    explicit FakeAnalyticsComposer(std::shared_ptr<bfn::IAnalytics> analytics)
        : AnalyticsComposer(*bfn::LoggerFactory::Default(), nullptr, nullptr, nullptr, nullptr, nullptr),
          _analytics(std::move(analytics)) {}
    std::shared_ptr<bfn::IAnalytics> Analytics() const override { return _analytics; }

private:
    std::shared_ptr<bfn::IAnalytics> _analytics;
};

class FakeHapticFeedbackComposer final : public bfn::HapticFeedbackComposer {
public:
    explicit FakeHapticFeedbackComposer(std::shared_ptr<bfn::IHapticFeedback> feedback =
                                            std::make_shared<RecordingHapticFeedback>())
        : HapticFeedbackComposer(*bfn::LoggerFactory::Default(), {}), _feedback(std::move(feedback)) {}
    std::shared_ptr<bfn::IHapticFeedback> HapticFeedback() const override { return _feedback; }

private:
    std::shared_ptr<bfn::IHapticFeedback> _feedback;
};

// A host whose haptics row hands out the given device (none: no haptics).
inline HostBuilder* CreateHostBuilderWithHaptics(std::shared_ptr<bfn::IHapticFeedback> feedback) {
    return CreateHostBuilder([feedback = std::move(feedback)](HostComposerTable& table) {
        table.Set<bfn::HapticFeedbackComposer>(std::make_shared<FakeHapticFeedbackComposer>(feedback));
    });
}

class FakeAdManager final : public bfn::IAdManager {};

class FakeAdsComposer final : public bfn::AdsComposer {
public:
    explicit FakeAdsComposer(bfn::ILifecycleEvents& lifecycle, bfn::IDateTimeProvider& dateTime)
        : AdsComposer(nullptr, dateTime, nullptr, lifecycle, nullptr, nullptr, nullptr, nullptr, nullptr) {}
    std::shared_ptr<bfn::IAdManager> AdManager() const override { return _adManager; }

private:
    std::shared_ptr<bfn::IAdManager> _adManager = std::make_shared<FakeAdManager>();
};

}  // namespace lexiburst::test

namespace lexiburst::test {

inline std::shared_ptr<FakeAdsComposer> MakeFakeAdsComposer(const HostComposerTable& table) {
    return std::make_shared<FakeAdsComposer>(table.Get<bfn::AppLifecycleComposer>()->LifecycleEvents(),
                                             table.Get<bfn::UtilitiesComposer>()->DateTimeProvider());
}

}  // namespace lexiburst::test
