#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "engine/core/time.h"
#include "sdk/analytics/sinks/host_analytics_proxy.h"
#include "sdk/core/data/data_source.h"

// Test doubles of the host services behind the analytics proxy.
namespace analytics_sinks_test {

// App information with a version pair, a game-server token and an external
// id of the test's.
class FakeAppInfo final : public bfn::IAppInfoProvider {
public:
    bool IsDebugMode() override { return false; }
    std::shared_ptr<bfn::UpdateRequest> UpdateRequest() const override { return nullptr; }
    std::shared_ptr<bfn::AccountInfo> AccountInfo() const override { return nullptr; }
    engine::DateTime InstallDate() const override { return engine::DateTime::UnixEpoch(); }
    std::int32_t AppStartCount() const override { return 1; }
    bool FirstStartup() const override { return firstStartup; }
    bfn::SemanticVersion AppVersion() const override { return bfn::SemanticVersion(version); }
    bfn::SemanticVersion PreviousAppVersion() const override { return bfn::SemanticVersion(previousVersion); }
    std::string BuildNumber() const override { return "1"; }
    std::string OperatingSystem() const override { return "Linux"; }
    std::string Idfv() const override { return ""; }
    std::string AdvertisingId() const override { return bfn::AdvertisingIdConstants::ZeroAdvertisingId; }
    std::string CurrentLanguageCode() const override { return "en"; }
    std::optional<std::string> InstallId() const override { return std::nullopt; }
    std::optional<std::string> ExternalId() const override { return externalId; }
    std::optional<std::string> BuildVariant() const override { return std::nullopt; }
    std::optional<std::string> AppId() const override { return std::nullopt; }
    std::optional<std::string> GameRuntimeUri() const override { return gameRuntimeUri; }
    std::optional<std::string> SignatureKey() const override { return std::nullopt; }
    std::optional<std::string> GameServerToken() const override { return token; }
    bfn::Environment Environment() const override { return bfn::Environment::Production; }
    std::optional<std::string> GetGameRuntimeUri(bfn::Environment) const override { return std::nullopt; }
    std::optional<std::string> GetBaseUri(bfn::Environment) const override { return std::nullopt; }
    void SetGameServerToken(std::optional<std::string> value) override { token = std::move(value); }
    void SetUpdateRequest(std::shared_ptr<bfn::UpdateRequest>) override {}
    void SetAccountInfo(std::shared_ptr<bfn::AccountInfo>) override {}

    std::string version = "1.2.0";
    std::string previousVersion = "1.2.0";
    std::optional<std::string> token;
    bool firstStartup = true;
    std::optional<std::string> gameRuntimeUri;
    std::optional<std::string> externalId;
};

class FakeDevice final : public bfn::IDeviceInfoProvider {
public:
    float Dpi() const override { return 160; }
    int StatusBarHeightInPixels() const override { return 0; }
    int ScreenWidth() const override { return 1080; }
    int ScreenHeight() const override { return 1920; }
    float ScaleFactor() const override { return 1; }
    float NativeScaleFactor() const override { return 1; }
    std::string LanguageCode() const override { return "en"; }
    bfn::MemoryInfo MemoryInfo() const override { return {4096, 1024, true}; }
};

// A fixed instant, moved on by the engine's real time when asked to, so that
// waits measured through the proxy follow the manual clock.
class FixedClock final : public bfn::IDateTimeProvider {
public:
    engine::DateTime UtcNow() const override {
        const engine::DateTime start = engine::DateTime::FromUnixSeconds(1700000000) + offset;
        if (!followEngineTime) return start;
        return start + engine::DateTime::Ticks(static_cast<std::int64_t>(engine::Time::realtimeSinceStartup() * 1e7));
    }
    engine::DateTime::Ticks offset{0};
    bool followEngineTime = false;
};

// A data source that gives one record, or none, as remote configuration
// does before and after a fetch.
template <typename T>
class FixedSource final : public bfn::IDataSource<T> {
public:
    engine::NewSubscription AddUpdatedHandler(typename bfn::IDataSource<T>::UpdatedHandler handler) override {
        return _updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { _updated.Remove(token); }
    bfn::ActionResult<T> Load() override {
        return record ? bfn::ActionResult<T>(record) : bfn::ActionResult<T>(nullptr, bfn::ErrorCode::DataSourceEmpty);
    }
    std::shared_ptr<T> record;

private:
    bfn::DataUpdatedEvent<T> _updated;
};

}  // namespace analytics_sinks_test
