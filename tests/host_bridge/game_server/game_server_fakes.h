#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "engine/tasks/task.h"
#include "host_bridge/game_server/identity/app_set_data_provider.h"
#include "host_bridge/game_server/identity/cross_promotion_data_provider.h"
#include "host_bridge/game_server/messages/game_server_request_builder.h"
#include "engine/core/event.h"
#include "sdk/analytics/attribution/attribution_manager.h"
#include "sdk/analytics/pipeline/session_service.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/device/device_info_provider.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"

// A fixed device and install for the game-server records.
namespace game_server_test {

// Only the descriptive fields are filled. The token, the server address and the signature key are
// left to the test, and the token decides between an install and an init call. Version and
// previous version are equal, so a test of an app update has to change one of them.
class FakeAppInfo final : public app_info_test::SettableAppInfo {
public:
    FakeAppInfo() {
        version = "2.3.1";
        previousVersion = "2.3.1";
        buildNumber = "41";
        operatingSystem = "Linux 6.1";
        idfv = "device-7";
        installId = "install-1";
        externalId = "external-2";
        buildVariant = "default";
        appId = "app-9";
    }
};

class FakeDevice final : public bfn::IDeviceInfoProvider {
public:
    // Not a whole number, so a value rounded or cut to an integer on its way into a record would
    // show.
    float Dpi() const override { return 420.5f; }
    int StatusBarHeightInPixels() const override { return 0; }
    int ScreenWidth() const override { return 1080; }
    int ScreenHeight() const override { return 1920; }
    float ScaleFactor() const override { return 1; }
    float NativeScaleFactor() const override { return 1; }
    std::string LanguageCode() const override { return "de"; }
    bfn::MemoryInfo MemoryInfo() const override { return {}; }
};

class FakeSession final : public bfn::ISessionInfoProvider {
public:
    // Handlers are dropped and never called, so a test cannot drive session changes through this
    // fake. Code that needs them has to be given another one.
    engine::NewSubscription AddSessionStartedHandler(SessionEventHandler) override { return {}; }
    void RemoveSessionStartedHandler(engine::EventToken) override {}
    engine::NewSubscription AddSessionEndedHandler(SessionEventHandler) override { return {}; }
    void RemoveSessionEndedHandler(engine::EventToken) override {}
    engine::NewSubscription AddSessionResumedHandler(SessionEventHandler) override { return {}; }
    void RemoveSessionResumedHandler(engine::EventToken) override {}
    std::int32_t SessionId() const override { return 12; }
    engine::DateTime SessionStartTime() const override { return engine::DateTime::UnixEpoch(); }
    TimeSpan SessionDuration() const override { return {}; }
    TimeSpan SessionLastBreakDuration() const override { return {}; }
    TimeSpan SessionTotalBreakDuration() const override { return {}; }
    TimeSpan LifetimeSessionDuration() const override { return {}; }
    TimeSpan LifetimeSessionBreakDuration() const override { return {}; }
};

// The stored record of the test's choosing; none stored reads, as the real
// store does, as a record without members.
class FakeAttribution final : public bfn::IAttributionManager {
public:
    // Unlike the session fake, this one keeps its handlers, and the returned subscription carries
    // the token needed for removal.
    engine::NewSubscription AddAttributionChangedHandler(AttributionChangedHandler handler) override {
        return changed.Add(std::move(handler));
    }
    void RemoveAttributionChangedHandler(engine::EventToken token) override { changed.Remove(token); }
    // Passes on the current record. Assigning stored does not raise anything by itself, so a test
    // sets the record first and then calls this.
    void RaiseChanged() { changed.Raise(Attribution()); }
    // Never returns null: with nothing stored, each call makes a new empty record.
    std::shared_ptr<const bfn::AttributionData> Attribution() override {
        return stored ? stored : std::make_shared<bfn::AttributionData>();
    }
    void Initialize() override {}
    engine::Task<std::string> GetId() override { return engine::Task<std::string>::FromResult("id"); }

    std::shared_ptr<bfn::AttributionData> stored;
    engine::Event<const std::shared_ptr<const bfn::AttributionData>&> changed;
};

// Requests with nothing in them, for tests of what is done with the answers.
class FixedRequests final : public lexiburst::IGameServerRequestBuilder {
public:
    // The task is complete on return, so the caller moves on to sending without waiting for device
    // data.
    engine::Task<lexiburst::InstallRequest> CreateInstallRequest() override {
        return engine::Task<lexiburst::InstallRequest>::FromResult(lexiburst::InstallRequest{});
    }
    engine::Task<lexiburst::InitRequest> CreateInitRequest() override {
        return engine::Task<lexiburst::InitRequest>::FromResult(lexiburst::InitRequest{});
    }
};

class FixedAppSet final : public lexiburst::IAppSetIdProvider {
public:
    // The id is read at the time of the call, so a test can change it between requests. Until it
    // is set, the result is an empty string.
    engine::Task<std::string> GetAppSetId() override { return engine::Task<std::string>::FromResult(id); }
    std::string id;
};

class FixedCrossPromotion final : public lexiburst::ICrossPromotionDataProvider {
public:
    // The list of promoted apps stays empty; only the installed ones can be chosen by the test.
    std::vector<lexiburst::CrossPromotionAppInfo> GetApps() override { return {}; }
    std::vector<std::string> GetInstalledApps() override { return installed; }
    std::vector<std::string> installed;
};

}  // namespace game_server_test
