/*
 * Runs HostServices through bring-up, registration, lookup and disposal, and checks the debug-mode
 * queries and the support e-mail link beside it. The bring-up tests keep one order: create the
 * host builder, add HostServices, step one frame so its start runs, then compare the log, the
 * child objects and the services handed out. Registration and disposal tests step no frame and
 * register services by hand. Debug-mode tests set a device identifier and write a device list
 * before asking. Builder, resource root, device identifier and game settings are reached through
 * static calls, so tests that expect them absent or untouched depend on nothing carrying over from
 * an earlier test.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/platform_requests.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "foundation/config/game_settings_config_state.h"
#include "foundation/config/haptics_config_data_model.h"
#include "host_bridge/ads/ads_service.h"
#include "host_bridge/analytics/analytics_service.h"
#include "host_bridge/host/has_offline_debug_idfv.h"
#include "host_bridge/host/host_service.h"
#include "host_bridge/host/host_services.h"
#include "host_bridge/host/is_debug_mode_enabled_qry.h"
#include "host_bridge/host/open_support_email_ctrl.h"
#include "presentation/haptics/haptics_service.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

// A service that counts how it is let go of, and can fail at it.
class DisposableService : public engine::Behaviour, public IHostService, public IDisposable {
public:
    // The name is recorded before the throw, so a service that fails still shows up in the order
    // the test compares.
    void Dispose() override {
        order->push_back(name);
        if (fail) throw std::runtime_error("still in use");
    }
    // Borrowed from the test and dereferenced without a check: it must be set before Dispose runs,
    // and the vector must still be alive then.
    std::vector<std::string>* order = nullptr;
    std::string name;
    bool fail = false;
};
// Two separate types are needed because HostServices keeps one service per type; two objects of
// the same type would replace each other instead of standing side by side.
class FirstDisposable final : public DisposableService {};
class SecondDisposable final : public DisposableService {};
// A service with nothing to let go of.
class PlainService final : public engine::Behaviour, public IHostService {};

class HostServicesTest : public test::EngineTest {
protected:
    // The component's start does not run here but in the next StepFrame, so a test that never
    // steps gets a HostServices holding just what it registers itself.
    HostServices* AddHostServices() {
        return engine::SceneObject::Create("HostServices")->AddComponent<HostServices>();
    }
    // Names come back in child order, so comparing the whole vector checks the order of creation
    // and that no extra object was made.
    static std::vector<std::string> ChildNames(const HostServices& services) {
        std::vector<std::string> names;
        for (const auto* child : services.sceneObject()->children()) names.push_back(child->name());
        return names;
    }
};

TEST_F(HostServicesTest, AHostWithoutAnAdManagerGetsTheAnalyticsAndHapticsServicesOnly) {
    // Kept by the test so that the service can later be shown to hold this very object, not merely
    // some analytics.
    auto analytics = std::make_shared<test::RecordingHostAnalytics>();
    test::CreateHostBuilder([&](HostComposerTable& table) {
        table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
        table.Set<bfn::HapticFeedbackComposer>(std::make_shared<test::FakeHapticFeedbackComposer>());
        // The ads composer is still in the table; the null stands for the ad manager. The host
        // therefore has to cope with a composer that yields no manager, which differs from having
        // no composer.
        table.Set<bfn::AdsComposer>(test::MakeFakeAdsComposer(table, nullptr));
    });
    HostServices* services = AddHostServices();
    StepFrame();  // its start brings the host up

    // The waiting line is logged even though the builder already exists at this point.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HostServices] Waiting for HostBuilder to initialize..."));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HostServices] HostBuilder found and initialized, initializing services..."));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HostServices] 2 host services initialized"));
    EXPECT_EQ(services->ServiceCount(), 2u);
    // With ads left out, haptics moves up to second place and no empty AdsService object stays
    // behind among the children.
    EXPECT_EQ(ChildNames(*services), (std::vector<std::string>{"AnalyticsService", "HapticsService"}));
    // An ASSERT, because the next line dereferences the result and a null would crash the run
    // instead of failing the test.
    ASSERT_NE(services->GetService<AnalyticsService>(), nullptr);
    EXPECT_EQ(services->GetService<AnalyticsService>()->Analytics(), analytics);
    EXPECT_NE(services->GetService<HapticsService>()->HapticFeedback(), nullptr);
    EXPECT_EQ(services->GetService<AdsService>(), nullptr);
    EXPECT_NE(services->EventsService(), nullptr);
    EXPECT_NE(services->NetworkStateProvider(), nullptr);
    EXPECT_EQ(HostServices::Instance(), services);
}

TEST_F(HostServicesTest, AHostWithEveryServiceGetsAllThree) {
    test::CreateHostBuilder([&](HostComposerTable& table) {
        table.Set<bfn::AnalyticsComposer>(
            std::make_shared<test::FakeAnalyticsComposer>(std::make_shared<test::RecordingHostAnalytics>()));
        table.Set<bfn::HapticFeedbackComposer>(std::make_shared<test::FakeHapticFeedbackComposer>());
        // Without the second argument the fake composer does supply an ad manager, as the last
        // check of this test shows.
        table.Set<bfn::AdsComposer>(test::MakeFakeAdsComposer(table));
    });
    HostServices* services = AddHostServices();
    StepFrame();
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HostServices] 3 host services initialized"));
    // Ads comes between analytics and haptics, so the order is fixed by the host and not by the
    // table, where ads was set last.
    EXPECT_EQ(ChildNames(*services), (std::vector<std::string>{"AnalyticsService", "AdsService", "HapticsService"}));
    EXPECT_NE(services->GetService<AdsService>()->AdManager(), nullptr);
}

TEST_F(HostServicesTest, TheGamesOwnHostGetsTheAnalyticsAdsAndHapticsServicesOverTheDesktopDevices) {
    // No callback is passed, so the composer table keeps its own entries and the services run over
    // the desktop devices.
    test::CreateHostBuilder();
    HostServices* services = AddHostServices();
    StepFrame();
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HostServices] Analytics Service initialized"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HostServices] 3 host services initialized"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HapticsService] Initialized successfully")) << "the packaged record";
    EXPECT_EQ(services->ServiceCount(), 3u);
    ASSERT_NE(services->GetService<AnalyticsService>(), nullptr);
    ASSERT_NE(services->GetService<AdsService>(), nullptr);
    EXPECT_FALSE(services->GetService<AdsService>()->HasCachedRewardedVideos()) << "the desktop has no ad network";
    // The haptics service exists and initializes even where the device cannot vibrate; missing
    // support is reported by the feedback object, not by a missing service.
    ASSERT_NE(services->GetService<HapticsService>(), nullptr);
    EXPECT_FALSE(services->GetService<HapticsService>()->HapticFeedback()->IsHapticSupported());
}

TEST_F(HostServicesTest, WithoutAHostBuilderNothingIsMade) {
    HostServices* services = AddHostServices();
    // One frame is enough for the start to give up: a missing builder ends in an error line, not
    // in an open wait.
    StepFrame();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[HostServices] Failed to find or initialize HostBuilder"));
    EXPECT_EQ(services->ServiceCount(), 0u);
    EXPECT_EQ(services->EventsService(), nullptr);
}

TEST_F(HostServicesTest, ASecondServiceOfATypeReplacesTheFirstAndNoneIsRefused) {
    HostServices* services = AddHostServices();
    auto* first = engine::SceneObject::Create("a")->AddComponent<AnalyticsService>();
    auto* second = engine::SceneObject::Create("b")->AddComponent<AnalyticsService>();
    auto* haptics = engine::SceneObject::Create("c")->AddComponent<HapticsService>();
    EXPECT_EQ(services->RegisterService(first), first);
    services->RegisterService(haptics);
    EXPECT_EQ(services->RegisterService(second), second);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[HostServices] Service of type AnalyticsService already exists, replacing"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HostServices] Registered service: AnalyticsService"));
    // Three registrations, two types: the first analytics service makes one, haptics makes two,
    // and the second analytics service takes the place of the first, so the count stays at two.
    EXPECT_EQ(services->ServiceCount(), 2u);
    EXPECT_EQ(services->GetService<AnalyticsService>(), second);
    // The replacement counts as registered after haptics and does not inherit the old slot;
    // otherwise this lookup by the shared interface would return the second analytics service.
    EXPECT_EQ(services->GetService<IHostService>(), haptics) << "the first one registered that is a T";

    // The type is spelled out because a bare nullptr gives the template nothing to deduce it from.
    EXPECT_EQ(services->RegisterService<AdsService>(nullptr), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[HostServices] Attempted to register null service"));
    EXPECT_EQ(services->ServiceCount(), 2u);
}

TEST_F(HostServicesTest, GoingAwayDisposesFromLastToFirstAndAFailureDoesNotStopTheWalk) {
    HostServices* services = AddHostServices();
    std::vector<std::string> order;
    auto* first = engine::SceneObject::Create("first")->AddComponent<FirstDisposable>();
    first->order = &order;
    first->name = "first";
    auto* second = engine::SceneObject::Create("second")->AddComponent<SecondDisposable>();
    second->order = &order;
    second->name = "second";
    // The failing service is registered last and so disposed first. Were the failure to end the
    // walk, "first" would be missing from the order.
    second->fail = true;
    services->RegisterService(first);
    // Sits between the two disposable services, so the walk has to step over something that is not
    // IDisposable.
    services->RegisterService(engine::SceneObject::Create("plain")->AddComponent<PlainService>());
    services->RegisterService(second);

    // The checks follow without a StepFrame, so the disposal has to happen within this call.
    engine::Destroy(services->sceneObject());
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HostServices] Disposing services..."));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "[HostServices] Disposing service: SecondDisposable"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[HostServices] Error disposing service SecondDisposable: still in use"));
    EXPECT_FALSE(log().ContainsSubstring(LogLevel::Info, "Disposing service: PlainService"));
}

TEST_F(HostServicesTest, ConfigRecordsComeFromTheHostOnceThereIsOne) {
    EXPECT_EQ(IHostService::GetConfig<HapticsConfigDataModel>(), nullptr) << "no host builder";
    HostBuilder* builder = test::CreateHostBuilder();
    auto wait = IHostService::GetHostAsync();
    // No frame has been stepped: with a builder present the task is already complete, which is
    // what allows GetResult to be read straight away.
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.GetResult(), builder);
    EXPECT_EQ(IHostService::HostBuilder(), builder);
    EXPECT_NE(IHostService::GetConfig<HapticsConfigDataModel>(), nullptr) << "the packaged record";
}

class DebugModeTest : public test::EngineTest {
protected:
    // The test's own device list, in a resource folder of its own.
    void PackageDebugDevices(const std::string& json) {
        const auto root = dataDir() / "resources";
        // Existing folders are no error here, so a test can call this helper again to swap the
        // list.
        std::filesystem::create_directories(root / HasOfflineDebugIdfv::ContainerFolder);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // anything reads it. Opening it also empties an earlier list. ContainerPath carries no
        // extension, hence the added ".json".
        std::ofstream(root / (HasOfflineDebugIdfv::ContainerPath() + ".json")) << json;
        engine::Resources::SetRoot(root);
    }
};

TEST_F(DebugModeTest, ADeviceOnTheListIsInDebugModeWithoutAnyHost) {
    engine::PlatformRequests::SetDeviceUniqueIdentifier("device-42");
    // The device is in the second container, so a search that stopped after "testers" would miss
    // it.
    PackageDebugDevices(R"({"containers":[{"name":"testers","values":["device-7"]},{"name":"team","values":["device-42"]}]})");
    EXPECT_TRUE(HasOfflineDebugIdfv::Execute());
    EXPECT_TRUE(IsDebugModeEnabledQry::Execute());
    // The answer is kept for the run.
    PackageDebugDevices(R"({"containers":[]})");
    // The list on disk is now empty, so reading it again would give false; true can only come from
    // the remembered answer.
    EXPECT_TRUE(HasOfflineDebugIdfv::Execute());
}

TEST_F(DebugModeTest, AnyOtherDeviceFollowsTheHostAndIsNotInDebugModeWithoutOne) {
    engine::PlatformRequests::SetDeviceUniqueIdentifier("device-1");
    PackageDebugDevices(R"({"containers":[{"name":"testers","values":["device-42"]}]})");
    EXPECT_FALSE(IsDebugModeEnabledQry::Execute());
    HostBuilder* builder = test::CreateHostBuilder();
    // The builder has to be up before the query is asked again, so that the answer comes from the
    // host's configuration and not from its absence.
    ASSERT_TRUE(test::BringUp(*builder));
    EXPECT_FALSE(IsDebugModeEnabledQry::Execute()) << "the packaged configuration turns nothing on";
}

TEST_F(DebugModeTest, AListThatCannotBeReadAnswersFalseAndIsTriedAgain) {
    engine::PlatformRequests::SetDeviceUniqueIdentifier("device-42");
    PackageDebugDevices("not json");
    EXPECT_FALSE(HasOfflineDebugIdfv::Execute());
    // A failed read must not be remembered the way a match is; if it were, this valid list would
    // never be looked at.
    PackageDebugDevices(R"({"containers":[{"name":"testers","values":["device-42"]}]})");
    EXPECT_TRUE(HasOfflineDebugIdfv::Execute());
}

TEST_F(DebugModeTest, ThePackagedListIsEmpty) {
    engine::PlatformRequests::SetDeviceUniqueIdentifier("device-42");
    const auto text = engine::Resources::LoadText(HasOfflineDebugIdfv::ContainerPath());
    // Tells an empty list from a missing one, since an unreadable list also answers false.
    ASSERT_TRUE(text.has_value());
    EXPECT_FALSE(HasOfflineDebugIdfv::Execute());
}

TEST_F(HostServicesTest, TheSupportEmailComesFromTheGameSettingsLegalSection) {
    std::vector<std::string> opened;
    engine::PlatformRequests::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    auto* ctrl = engine::SceneObject::Create("support")->AddComponent<OpenSupportEmailCtrl>();
    // The settings are filled in one level at a time, so each of the three calls stops at the next
    // missing link: settings, legal section, then e-mail. None may reach the URL handler.
    ctrl->OpenSupportEmail();  // no settings
    GameSettingsConfigState::GameSettingsConfig = std::make_shared<GameSettingsConfigDataModel>();
    ctrl->OpenSupportEmail();  // no legal section
    GameSettingsConfigState::GameSettingsConfig->legalConfig = std::make_shared<LegalConfigDataModel>();
    ctrl->OpenSupportEmail();  // no e-mail
    EXPECT_TRUE(opened.empty());

    auto email = std::make_shared<EmailDataModel>();
    email->email = "help@lexiburst.test";
    email->subject = "Help";
    GameSettingsConfigState::GameSettingsConfig->legalConfig->supportEmail = email;
    ctrl->OpenSupportEmail();
    ASSERT_EQ(opened.size(), 1u);
    // No body text was set, yet the link still ends with an empty body parameter.
    EXPECT_EQ(opened[0], "mailto:help@lexiburst.test?subject=Help&body=");
}

}  // namespace
}  // namespace lexiburst
