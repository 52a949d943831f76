#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/tasks/task.h"
#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/engagement/flow/i2loc_service.h"
#include "sdk/core/remote_config/remote_config_provider_interface.h"

namespace app_info_test {

// App information whose every value is a field the test sets; what the
// services write back (token, update request, account) is kept.
class SettableAppInfo : public bfn::IAppInfoProvider {
public:
    // A few answers are fixed and cannot be steered: debug mode is off, the install date is the
    // Unix epoch, the start count is 1, the language is "en" and the advertising id is the zero
    // id.
    bool IsDebugMode() override { return false; }
    std::shared_ptr<bfn::UpdateRequest> UpdateRequest() const override { return updateRequest; }
    std::shared_ptr<bfn::AccountInfo> AccountInfo() const override { return accountInfo; }
    engine::DateTime InstallDate() const override { return engine::DateTime::UnixEpoch(); }
    std::int32_t AppStartCount() const override { return 1; }
    bool FirstStartup() const override { return firstStartup; }
    // The version is parsed from its text on every call, so a test may assign a new string at any
    // moment, even after the object has been handed over.
    bfn::SemanticVersion AppVersion() const override { return bfn::SemanticVersion(version); }
    bfn::SemanticVersion PreviousAppVersion() const override { return bfn::SemanticVersion(previousVersion); }
    std::string BuildNumber() const override { return buildNumber; }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string Idfv() const override { return idfv; }
    std::string AdvertisingId() const override { return bfn::AdvertisingIdConstants::ZeroAdvertisingId; }
    std::string CurrentLanguageCode() const override { return "en"; }
    std::optional<std::string> InstallId() const override { return installId; }
    std::optional<std::string> ExternalId() const override { return externalId; }
    std::optional<std::string> BuildVariant() const override { return buildVariant; }
    std::optional<std::string> AppId() const override { return appId; }
    std::optional<std::string> GameRuntimeUri() const override { return gameRuntimeUri; }
    std::optional<std::string> SignatureKey() const override { return signatureKey; }
    std::optional<std::string> GameServerToken() const override { return token; }
    bfn::Environment Environment() const override { return environment; }
    // Per-environment lookups give no value whatever the environment, even when gameRuntimeUri is
    // set; that field feeds only the getter without an argument.
    std::optional<std::string> GetGameRuntimeUri(bfn::Environment) const override { return std::nullopt; }
    std::optional<std::string> GetBaseUri(bfn::Environment) const override { return std::nullopt; }
    // The setters only replace the field: nothing is written to disk, and passing nullopt or a
    // null pointer simply clears the value.
    void SetGameServerToken(std::optional<std::string> value) override { token = std::move(value); }
    void SetUpdateRequest(std::shared_ptr<bfn::UpdateRequest> value) override { updateRequest = std::move(value); }
    void SetAccountInfo(std::shared_ptr<bfn::AccountInfo> value) override { accountInfo = std::move(value); }

    bool firstStartup = true;
    std::string version = "1.0.0";
    std::string previousVersion = "1.0.0";
    std::string buildNumber = "1";
    std::string operatingSystem = "Linux";
    std::string idfv;
    // These start out absent, which differs from idfv above: that getter has no way to say "none"
    // and returns an empty string.
    std::optional<std::string> installId;
    std::optional<std::string> externalId;
    std::optional<std::string> buildVariant;
    std::optional<std::string> appId;
    std::optional<std::string> gameRuntimeUri;
    std::optional<std::string> signatureKey;
    std::optional<std::string> token;
    bfn::Environment environment = bfn::Environment::Production;
    std::shared_ptr<bfn::UpdateRequest> updateRequest;
    std::shared_ptr<bfn::AccountInfo> accountInfo;
};

// Acts as if the user had already agreed: the status is Authorized from the start, and Authorize
// changes nothing.
class FakeAdvertisingIdManager final : public bfn::IAdvertisingIdManager {
public:
    std::string AdvertisingId() const override { return id; }
    bfn::AuthorizationStatus Status() const override { return bfn::AuthorizationStatus::Authorized; }
    engine::Task<bfn::AuthorizationStatus> Authorize() override {
        return engine::Task<bfn::AuthorizationStatus>::FromResult(bfn::AuthorizationStatus::Authorized);
    }
    // Both arguments are ignored. The task is complete on return and carries the id as it was at
    // the call, so a later change to the field does not reach it.
    engine::Task<std::string> FetchAdvertisingId(int, bool) override { return engine::Task<std::string>::FromResult(id); }
    // The handler is discarded and an empty subscription comes back. Assigning a new id therefore
    // notifies nobody; code under test has to ask again.
    engine::NewSubscription AddAdvertisingIdChangedHandler(AdvertisingIdChangedHandler) override { return {}; }
    void RemoveAdvertisingIdChangedHandler(engine::EventToken) override {}
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IAdvertisingIdAnalyticsEventListener>) override {}
    std::string id = bfn::AdvertisingIdConstants::ZeroAdvertisingId;
};

// Knows a single language at a time. Setting "fr" makes that both the current code and the whole
// supported list, and "de" is gone from it.
class FakeLocalizationService final : public bfn::II2LocService {
public:
    std::string CurrentLanguageCode() const override { return code; }
    std::vector<std::string> SupportedLanguageCodes() const override { return {code}; }
    void SetCurrentLanguageCode(const std::string& value) override { code = value; }
    // Each key gives an empty string, so a test cannot tell from the result whether a translation
    // was found.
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
    // Hands out the record only for the exact type it was stored under and gives an empty record
    // for any other. The type_info objects are compared by value, since their addresses need not
    // be unique for a type.
    bfn::ConfigRecord GetConfig(const std::type_info& type) override {
        return type == *recordType ? record : bfn::ConfigRecord{};
    }
    // Fetched text is ignored, and so is ApplyFetchedConfig below; Set is the one way to change
    // what GetConfig returns.
    void HandleFetchedConfig(std::optional<std::string>) override {}
    engine::NewSubscription AddConfigFetchedHandler(ConfigFetchedHandler) override { return {}; }
    void RemoveConfigFetchedHandler(engine::EventToken) override {}
    engine::NewSubscription AddConfigUpdatedHandler(ConfigUpdatedHandler) override { return {}; }
    void RemoveConfigUpdatedHandler(engine::EventToken) override {}
    void ApplyFetchedConfig() override {}
    engine::NewSubscription AddConfigUpdatedForTypeHandler(ConfigUpdatedForTypeHandler) override { return {}; }
    void RemoveConfigUpdatedForTypeHandler(engine::EventToken) override {}
    void RegisterAnalyticsEventListener(std::shared_ptr<bfn::IRemoteConfigAnalyticsEventListener>) override {}

    // Replaces the held record, so setting a second type makes the first one unavailable. The key
    // is the static type T: a pointer to a base class is stored under the base, whatever it points
    // to. Keeping the address of typeid(T) is sound because type_info objects live until the
    // program ends.
    template <typename T>
    void Set(std::shared_ptr<T> value) {
        recordType = &typeid(T);
        record = bfn::MakeConfigRecord(std::move(value));
    }

    // Starts as typeid(void) and not as null, so GetConfig can compare before the first Set; a
    // lookup for a real record type then finds no match.
    const std::type_info* recordType = &typeid(void);
    bfn::ConfigRecord record;
};

}  // namespace app_info_test
