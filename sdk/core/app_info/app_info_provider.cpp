/*
 * Serves the facts about this install, build and device, and keeps the saved record behind them.
 * Construction runs through a chain of constructors: the first supplies the file, the second
 * counts the app start on it, and the last takes over the updated record and registers the debug
 * entry. From then on the record in memory is the one in use; the setters for token, update
 * request and account change it and write it out whole. App version, device id, advertising id and
 * language are asked for anew at each call.
 */
#include "sdk/core/app_info/app_info_provider.h"

#include <stdexcept>
#include <utility>

#include "engine/core/application.h"
#include "engine/platform/platform_requests.h"
#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "sdk/core/app_info/app_info_constants.h"
#include "sdk/core/app_info/app_info_debug.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

namespace {

// Has to be a valid semantic version itself, as it is parsed inside the catch block, where a
// failure would escape to the caller.
constexpr const char* FallbackVersion = "0.0.0";

// A version text that is not a semantic version must not stop the host from
// building: the version reads as 0.0.0, and the text itself is still stored.
SemanticVersion ParseVersionOrFallback(const std::string& text, bool logFailure) {
    try {
        return SemanticVersion(text);
    } catch (const std::invalid_argument& e) {
        if (logFailure)
            if (const auto* error = LoggerFactory::Default()->GetLogger({"BFNSDK", "AppInfo"})->Error())
                error->Log("App version '" + text + "' is not a semantic version, using " + FallbackVersion + ": " +
                           e.what());
        return SemanticVersion(FallbackVersion);
    }
}

// The engine's version text as a semantic version prints it ("1.0" is
// "1.0.0"), or the text unchanged when it is not one.
std::string CurrentVersionText() {
    try {
        // Storing the printed form means that "1.0" and "1.0.0" leave the same text in the record.
        return SemanticVersion(engine::Application::version).ToString();
    } catch (const std::invalid_argument&) {
        return engine::Application::version;
    }
}

}  // namespace

AppInfoProvider::AppInfoProvider(std::shared_ptr<IBuildNumberProvider> buildNumberProvider,
                                 std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                                 std::shared_ptr<II2LocService> localizationService,
                                 std::shared_ptr<IOperatingSystemProvider> operatingSystemProvider,
                                 std::shared_ptr<AppData> appData,
                                 std::shared_ptr<IDataSource<DebugConfig>> debugConfigDataSource)
    : AppInfoProvider(std::move(buildNumberProvider), std::move(advertisingIdManager), std::move(localizationService),
                      std::move(operatingSystemProvider), std::move(appData), std::move(debugConfigDataSource),
                      // It holds the game server's token.
                      std::make_shared<PersistentDataSource<AppInfoData>>(AppInfoConstants::AppInfoDataPath(),
                                                                          AppInfoConstants::DefaultAppInfoData(),
                                                                          engine::FileAccess::OwnerOnly)) {}

// Copies appInfoDataSource into the next constructor instead of moving it: the order in which
// arguments are evaluated is unspecified, so a move could empty the pointer before CountAppStart
// gets the object behind it. The source must not be null.
AppInfoProvider::AppInfoProvider(std::shared_ptr<IBuildNumberProvider> buildNumberProvider,
                                 std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                                 std::shared_ptr<II2LocService> localizationService,
                                 std::shared_ptr<IOperatingSystemProvider> operatingSystemProvider,
                                 std::shared_ptr<AppData> appData,
                                 std::shared_ptr<IDataSource<DebugConfig>> debugConfigDataSource,
                                 std::shared_ptr<IMutableDataSource<AppInfoData>> appInfoDataSource)
    : AppInfoProvider(std::move(buildNumberProvider), std::move(advertisingIdManager), std::move(localizationService),
                      std::move(operatingSystemProvider), std::move(appData), std::move(debugConfigDataSource),
                      appInfoDataSource, CountAppStart(*appInfoDataSource)) {}

// Takes the record already counted, so the file is not read again. Null build settings become an
// empty AppData, so _appData is set either way.
AppInfoProvider::AppInfoProvider(std::shared_ptr<IBuildNumberProvider> buildNumberProvider,
                                 std::shared_ptr<IAdvertisingIdManager> advertisingIdManager,
                                 std::shared_ptr<II2LocService> localizationService,
                                 std::shared_ptr<IOperatingSystemProvider> operatingSystemProvider,
                                 std::shared_ptr<AppData> appData,
                                 std::shared_ptr<IDataSource<DebugConfig>> debugConfigDataSource,
                                 std::shared_ptr<IMutableDataSource<AppInfoData>> appInfoDataSource, AppStart appStart)
    : _appInfoData(std::move(appStart.record)),
      _previousAppVersion(std::move(appStart.previousAppVersion)),
      _buildNumberProvider(std::move(buildNumberProvider)),
      _advertisingIdManager(std::move(advertisingIdManager)),
      _localizationService(std::move(localizationService)),
      _operatingSystemProvider(std::move(operatingSystemProvider)),
      _appData(appData ? std::move(appData) : std::make_shared<AppData>()),
      _appInfoDataSource(std::move(appInfoDataSource)),
      _debugConfigDataSource(std::move(debugConfigDataSource)),
      _debug(std::make_shared<AppInfoDebug>(*this)) {
    // Runs in the body, once _debug is owned by its shared pointer, since Register calls
    // shared_from_this, and after the other members are set.
    _debug->Register();
}

AppInfoProvider::~AppInfoProvider() = default;

// A record with count 4 and version "1.1.0", started under engine version "1.2", becomes count 5
// and version "1.2.0", and the previous version returned is 1.1.0. For a record without a version
// the current one serves as the previous.
AppInfoProvider::AppStart AppInfoProvider::CountAppStart(IMutableDataSource<AppInfoData>& appInfoDataSource) {
    // Whatever went wrong with the file, its default record is a first run.
    std::shared_ptr<AppInfoData> record = appInfoDataSource.Load().Result;
    if (!record) record = AppInfoConstants::DefaultAppInfoData();
    record->SetAppStartCount(record->AppStartCount() + 1);
    const std::string currentVersion = CurrentVersionText();
    // Called only for its log line: the result is dropped, and a current version that does not
    // parse is reported here once per start.
    ParseVersionOrFallback(currentVersion, true);
    // Read before SetAppVersion replaces the stored text. The flag is off when there is no stored
    // version, or the same bad current version would be logged twice.
    SemanticVersion previous =
        ParseVersionOrFallback(record->AppVersion() ? *record->AppVersion() : currentVersion, record->AppVersion().has_value());
    record->SetAppVersion(currentVersion);
    // A failed save leaves the in-memory record serving this run.
    appInfoDataSource.Save(record);
    return AppStart{std::move(record), std::move(previous)};
}

bool AppInfoProvider::IsDebugMode() {
    if (!_debugConfigDataSource) return false;
    ActionResult<DebugConfig> result;
    try {
        // Loaded again at each call, so the answer can change during a run.
        result = _debugConfigDataSource->Load();
    } catch (const std::logic_error&) {
        // Asked before remote configuration is up: nothing has turned debug on yet.
        return false;
    }
    // An error or an empty result counts as debug off. Only logic errors are caught above, which
    // takes in std::invalid_argument and std::out_of_range; other exceptions reach the caller.
    if (result.IsError() || !result.Result) return false;
    return result.Result->IsDebugMode();
}

// Does not log, as CountAppStart has already reported a version that does not parse.
SemanticVersion AppInfoProvider::AppVersion() const { return ParseVersionOrFallback(engine::Application::version, false); }

std::string AppInfoProvider::Idfv() const { return engine::PlatformRequests::DeviceUniqueIdentifier(); }

std::string AppInfoProvider::AdvertisingId() const {
    return _advertisingIdManager ? _advertisingIdManager->AdvertisingId() : AdvertisingIdConstants::ZeroAdvertisingId;
}

std::string AppInfoProvider::CurrentLanguageCode() const {
    return _localizationService ? _localizationService->CurrentLanguageCode() : std::string();
}

// Memory first, then the file: Save is handed the record itself, so it has to hold the new token
// by then.
void AppInfoProvider::SetGameServerToken(std::optional<std::string> token) {
    _appInfoData->SetGameServerToken(std::move(token));
    SaveRecord();
}

void AppInfoProvider::SetUpdateRequest(std::shared_ptr<bfn::UpdateRequest> request) {
    _appInfoData->SetUpdateRequest(std::move(request));
    SaveRecord();
}

void AppInfoProvider::SetAccountInfo(std::shared_ptr<bfn::AccountInfo> info) {
    _appInfoData->SetAccountInfo(std::move(info));
    SaveRecord();
}

// Writes the whole record, not just the field that changed. The result of Save is not looked at,
// so callers of the setters are not told whether the new value reached the file.
void AppInfoProvider::SaveRecord() { _appInfoDataSource->Save(_appInfoData); }

}  // namespace bfn
