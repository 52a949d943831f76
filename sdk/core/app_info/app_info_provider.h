/*
 * Gives the SDK one interface for facts about the install, the build and the device, and an
 * implementation that mostly forwards each question to the object that knows the answer. Saved
 * facts come from the AppInfoData record in memory, configuration from AppData, and the rest from
 * providers handed in at construction. Counting the app start yields an AppStart, which the
 * private constructor takes, so the getters have a record from the first call on. The setters
 * change that record and write it back through the data source.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/date_time.h"
#include "sdk/core/app_info/account_info.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_data.h"
#include "sdk/core/app_info/app_info_data.h"
#include "sdk/core/app_info/debug_config.h"
#include "sdk/engagement/flow/i2loc_service.h"
#include "sdk/core/app_info/update_request.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/device/operating_system_provider.h"
#include "sdk/core/platform/build_number_provider.h"
#include "sdk/core/validation/semantic_version.h"

namespace bfn {

// A forward declaration is enough here, because the class is only held through a shared_ptr, which
// accepts an incomplete type as a member.
class AppInfoDebug;

// What every SDK module may ask about this install, this build and this
// device. Main thread only.
class IAppInfoProvider {
public:
    virtual ~IAppInfoProvider() = default;

    // Not const, unlike the other queries, so a caller that holds only a const reference to the
    // provider cannot ask this.
    virtual bool IsDebugMode() = 0;
    // The bfn:: prefix is needed: inside the class the method name hides the type of the same
    // name. Calling a setter on the returned object saves nothing by itself; SetUpdateRequest is
    // the way to get a change stored.
    virtual std::shared_ptr<bfn::UpdateRequest> UpdateRequest() const = 0;
    virtual std::shared_ptr<bfn::AccountInfo> AccountInfo() const = 0;
    virtual engine::DateTime InstallDate() const = 0;
    virtual std::int32_t AppStartCount() const = 0;
    virtual bool FirstStartup() const = 0;
    virtual SemanticVersion AppVersion() const = 0;
    virtual SemanticVersion PreviousAppVersion() const = 0;
    virtual std::string BuildNumber() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Idfv() const = 0;
    virtual std::string AdvertisingId() const = 0;
    virtual std::string CurrentLanguageCode() const = 0;
    // None means there is no value, which differs from an empty string, so callers must test the
    // optional before they use it.
    virtual std::optional<std::string> InstallId() const = 0;
    virtual std::optional<std::string> ExternalId() const = 0;
    virtual std::optional<std::string> BuildVariant() const = 0;
    virtual std::optional<std::string> AppId() const = 0;
    virtual std::optional<std::string> GameRuntimeUri() const = 0;
    virtual std::optional<std::string> SignatureKey() const = 0;
    virtual std::optional<std::string> GameServerToken() const = 0;
    virtual bfn::Environment Environment() const = 0;
    // Throw std::out_of_range for an environment that is neither of the two.
    virtual std::optional<std::string> GetGameRuntimeUri(bfn::Environment environment) const = 0;
    virtual std::optional<std::string> GetBaseUri(bfn::Environment environment) const = 0;
    // Each stores the value and saves the whole record at once; none removes it.
    virtual void SetGameServerToken(std::optional<std::string> token) = 0;
    virtual void SetUpdateRequest(std::shared_ptr<bfn::UpdateRequest> request) = 0;
    virtual void SetAccountInfo(std::shared_ptr<bfn::AccountInfo> info) = 0;
};

// The one app-information service of a run. Its construction counts this app
// start and writes the record; the record then stays in memory for the run.
class AppInfoProvider final : public IAppInfoProvider {
public:
    AppInfoProvider(std::shared_ptr<IBuildNumberProvider> buildNumberProvider,
                    std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                    std::shared_ptr<II2LocService> localizationService,
                    std::shared_ptr<IOperatingSystemProvider> operatingSystemProvider, std::shared_ptr<AppData> appData,
                    std::shared_ptr<IDataSource<DebugConfig>> debugConfigDataSource);
    // The same over another store of the record (tests).
    AppInfoProvider(std::shared_ptr<IBuildNumberProvider> buildNumberProvider,
                    std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                    std::shared_ptr<II2LocService> localizationService,
                    std::shared_ptr<IOperatingSystemProvider> operatingSystemProvider, std::shared_ptr<AppData> appData,
                    std::shared_ptr<IDataSource<DebugConfig>> debugConfigDataSource,
                    std::shared_ptr<IMutableDataSource<AppInfoData>> appInfoDataSource);
    ~AppInfoProvider() override;

    bool IsDebugMode() override;
    // This and the other getters that read _appInfoData answer from memory and do not load from
    // the store again.
    std::shared_ptr<bfn::UpdateRequest> UpdateRequest() const override { return _appInfoData->UpdateRequest(); }
    std::shared_ptr<bfn::AccountInfo> AccountInfo() const override { return _appInfoData->AccountInfo(); }
    engine::DateTime InstallDate() const override { return _appInfoData->InstallDate(); }
    std::int32_t AppStartCount() const override { return _appInfoData->AppStartCount(); }
    // Construction has already counted the current start, so the first one reads 1 and not 0. A
    // stored count of 0 becomes 1 and gives true for the whole run; the next start makes it 2 and
    // gives false.
    bool FirstStartup() const override { return AppStartCount() == 1; }
    SemanticVersion AppVersion() const override;
    // Read from its own member, because the record's version has already moved on by the time
    // anyone can ask. If the record held 1.2.0 and the app is now 1.3.0, this still gives 1.2.0.
    SemanticVersion PreviousAppVersion() const override { return _previousAppVersion; }
    // Asked of the provider on each call; this class keeps no copy.
    std::string BuildNumber() const override { return _buildNumberProvider->BuildNumber(); }
    std::string OperatingSystem() const override { return _operatingSystemProvider->OperatingSystem(); }
    std::string Idfv() const override;
    std::string AdvertisingId() const override;
    std::string CurrentLanguageCode() const override;
    std::optional<std::string> InstallId() const override { return _appInfoData->InstallId(); }
    std::optional<std::string> ExternalId() const override { return _appInfoData->ExternalId(); }
    // Comes from AppData and not from the saved record, as do the app id, the runtime URI, the
    // signature key and the environment.
    std::optional<std::string> BuildVariant() const override { return _appData->BuildVariant(); }
    std::optional<std::string> AppId() const override { return _appData->AppId(); }
    std::optional<std::string> GameRuntimeUri() const override { return _appData->GameRuntimeUri(); }
    std::optional<std::string> SignatureKey() const override { return _appData->SignatureKey(); }
    std::optional<std::string> GameServerToken() const override { return _appInfoData->GameServerToken(); }
    bfn::Environment Environment() const override { return _appData->Environment(); }
    std::optional<std::string> GetGameRuntimeUri(bfn::Environment environment) const override {
        return _appData->GetGameRuntimeUri(environment);
    }
    std::optional<std::string> GetBaseUri(bfn::Environment environment) const override {
        return _appData->GetBaseUri(environment);
    }
    void SetGameServerToken(std::optional<std::string> token) override;
    void SetUpdateRequest(std::shared_ptr<bfn::UpdateRequest> request) override;
    void SetAccountInfo(std::shared_ptr<bfn::AccountInfo> info) override;

private:
    // Carries both results of counting a start. The old version has to be taken out before the
    // record is moved on, since afterwards the record no longer holds it.
    struct AppStart {
        std::shared_ptr<AppInfoData> record;
        SemanticVersion previousAppVersion;
    };
    // Loads the record, counts this start, moves the version on and saves.
    static AppStart CountAppStart(IMutableDataSource<AppInfoData>& appInfoDataSource);

    // Takes the finished AppStart so that a single CountAppStart call can fill both _appInfoData
    // and _previousAppVersion. Calling it once per member would count two starts.
    AppInfoProvider(std::shared_ptr<IBuildNumberProvider> buildNumberProvider,
                    std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                    std::shared_ptr<II2LocService> localizationService,
                    std::shared_ptr<IOperatingSystemProvider> operatingSystemProvider, std::shared_ptr<AppData> appData,
                    std::shared_ptr<IDataSource<DebugConfig>> debugConfigDataSource,
                    std::shared_ptr<IMutableDataSource<AppInfoData>> appInfoDataSource, AppStart appStart);
    // Takes no argument because the whole record is written, so a setter has to change the record
    // before it calls this.
    void SaveRecord();

    // The getters dereference this without a check, so it must not be null once construction ends.
    std::shared_ptr<AppInfoData> _appInfoData;
    SemanticVersion _previousAppVersion;
    std::shared_ptr<IBuildNumberProvider> _buildNumberProvider;
    std::shared_ptr<IAdvertisingIdManager> _advertisingIdManager;
    std::shared_ptr<II2LocService> _localizationService;
    std::shared_ptr<IOperatingSystemProvider> _operatingSystemProvider;
    std::shared_ptr<AppData> _appData;
    // Save reports an expected failure as a code and does not throw, so the record in memory can
    // be newer than the stored one.
    std::shared_ptr<IMutableDataSource<AppInfoData>> _appInfoDataSource;
    // Read-only for this class, as IDataSource offers no Save. A DebugConfig that nothing has
    // filled in reads as off.
    std::shared_ptr<IDataSource<DebugConfig>> _debugConfigDataSource;
    std::shared_ptr<AppInfoDebug> _debug;
};

}  // namespace bfn
