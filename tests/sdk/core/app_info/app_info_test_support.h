#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/tasks/task.h"
#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/engagement/flow/i2loc_service.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace app_info_test {

class FakeAdvertisingIdManager final : public bfn::IAdvertisingIdManager {
public:
    std::string AdvertisingId() const override { return id; }
    bfn::AuthorizationStatus Status() const override { return bfn::AuthorizationStatus::Authorized; }
    engine::Task<bfn::AuthorizationStatus> Authorize() override {
        return engine::Task<bfn::AuthorizationStatus>::FromResult(bfn::AuthorizationStatus::Authorized);
    }
    engine::Task<std::string> FetchAdvertisingId(int, bool) override { return engine::Task<std::string>::FromResult(id); }
    engine::NewSubscription AddAdvertisingIdChangedHandler(AdvertisingIdChangedHandler) override { return {}; }
    void RemoveAdvertisingIdChangedHandler(engine::EventToken) override {}
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IAdvertisingIdAnalyticsEventListener>) override {}
    std::string id = bfn::AdvertisingIdConstants::ZeroAdvertisingId;
};

class FakeLocalizationService final : public bfn::II2LocService {
public:
    std::string CurrentLanguageCode() const override { return code; }
    std::vector<std::string> SupportedLanguageCodes() const override { return {code}; }
    void SetCurrentLanguageCode(const std::string& value) override { code = value; }
    std::string GetTranslation(const std::string&, const std::optional<std::string>& = std::nullopt) const override {
        return {};
    }
    std::string code = "de";
};

// Remote configuration that holds whatever record the test puts in, of one
// type at a time.
class FakeRemoteConfigProvider final : public bfn::IRemoteConfigProvider {
public:
    engine::Task<> FetchedConfigAppliedTask() override { return engine::Task<>::CompletedTask(); }
    void Initialize() override {}
    bfn::ConfigRecord GetConfig(const std::type_info& type) override {
        return type == *recordType ? record : bfn::ConfigRecord{};
    }
    void HandleFetchedConfig(std::optional<std::string>) override {}
    engine::NewSubscription AddConfigFetchedHandler(ConfigFetchedHandler) override { return {}; }
    void RemoveConfigFetchedHandler(engine::EventToken) override {}
    engine::NewSubscription AddConfigUpdatedHandler(ConfigUpdatedHandler) override { return {}; }
    void RemoveConfigUpdatedHandler(engine::EventToken) override {}
    void ApplyFetchedConfig() override {}
    engine::NewSubscription AddConfigUpdatedForTypeHandler(ConfigUpdatedForTypeHandler) override { return {}; }
    void RemoveConfigUpdatedForTypeHandler(engine::EventToken) override {}
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IRemoteConfigAnalyticsEventListener>) override {}

    template <typename T>
    void Set(std::shared_ptr<T> value) {
        recordType = &typeid(T);
        record = bfn::MakeConfigRecord(std::move(value));
    }

    const std::type_info* recordType = &typeid(void);
    bfn::ConfigRecord record;
};

}  // namespace app_info_test
