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

// A fixed device and install for the game-server records.
namespace game_server_test {

class FakeAppInfo final : public bfn::IAppInfoProvider {
public:
    bool IsDebugMode() override { return false; }
    std::shared_ptr<bfn::UpdateRequest> UpdateRequest() const override { return updateRequest; }
    std::shared_ptr<bfn::AccountInfo> AccountInfo() const override { return accountInfo; }
    engine::DateTime InstallDate() const override { return engine::DateTime::UnixEpoch(); }
    std::int32_t AppStartCount() const override { return 1; }
    bool FirstStartup() const override { return true; }
    bfn::SemanticVersion AppVersion() const override { return bfn::SemanticVersion("2.3.1"); }
    bfn::SemanticVersion PreviousAppVersion() const override { return AppVersion(); }
    std::string BuildNumber() const override { return "41"; }
    std::string OperatingSystem() const override { return "Linux 6.1"; }
    std::string Idfv() const override { return "device-7"; }
    std::string AdvertisingId() const override { return bfn::AdvertisingIdConstants::ZeroAdvertisingId; }
    std::string CurrentLanguageCode() const override { return "en"; }
    std::optional<std::string> InstallId() const override { return "install-1"; }
    std::optional<std::string> ExternalId() const override { return "external-2"; }
    std::optional<std::string> BuildVariant() const override { return "default"; }
    std::optional<std::string> AppId() const override { return "app-9"; }
    std::optional<std::string> GameRuntimeUri() const override { return runtimeUri; }
    std::optional<std::string> SignatureKey() const override { return signatureKey; }
    std::optional<std::string> GameServerToken() const override { return token; }
    bfn::Environment Environment() const override { return bfn::Environment::Production; }
    std::optional<std::string> GetGameRuntimeUri(bfn::Environment) const override { return std::nullopt; }
    std::optional<std::string> GetBaseUri(bfn::Environment) const override { return std::nullopt; }
    void SetGameServerToken(std::optional<std::string> value) override { token = std::move(value); }
    void SetUpdateRequest(std::shared_ptr<bfn::UpdateRequest> value) override { updateRequest = std::move(value); }
    void SetAccountInfo(std::shared_ptr<bfn::AccountInfo> value) override { accountInfo = std::move(value); }

    std::optional<std::string> token;
    std::shared_ptr<bfn::UpdateRequest> updateRequest;
    std::shared_ptr<bfn::AccountInfo> accountInfo;
    std::optional<std::string> runtimeUri;
    std::optional<std::string> signatureKey;
};

class FakeDevice final : public bfn::IDeviceInfoProvider {
public:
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
    engine::NewSubscription AddAttributionChangedHandler(AttributionChangedHandler handler) override {
        return changed.Add(std::move(handler));
    }
    void RemoveAttributionChangedHandler(engine::EventToken token) override { changed.Remove(token); }
    void RaiseChanged() { changed.Raise(Attribution()); }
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
    engine::Task<lexiburst::InstallRequest> CreateInstallRequest() override {
        return engine::Task<lexiburst::InstallRequest>::FromResult(lexiburst::InstallRequest{});
    }
    engine::Task<lexiburst::InitRequest> CreateInitRequest() override {
        return engine::Task<lexiburst::InitRequest>::FromResult(lexiburst::InitRequest{});
    }
};

class FixedAppSet final : public lexiburst::IAppSetIdProvider {
public:
    engine::Task<std::string> GetAppSetId() override { return engine::Task<std::string>::FromResult(id); }
    std::string id;
};

class FixedCrossPromotion final : public lexiburst::ICrossPromotionDataProvider {
public:
    std::vector<lexiburst::CrossPromotionAppInfo> GetApps() override { return {}; }
    std::vector<std::string> GetInstalledApps() override { return installed; }
    std::vector<std::string> installed;
};

}  // namespace game_server_test
