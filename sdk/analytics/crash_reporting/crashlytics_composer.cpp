#include "sdk/analytics/crash_reporting/crashlytics_composer.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/crash_reporting/crashlytics_sinks.h"

namespace bfn {

CrashlyticsComposer::CrashlyticsComposer(ILoggerFactory& loggerFactory, std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                         std::shared_ptr<IAdvertisingIdManager> advertisingIdManager)
    : _appInfoProvider(std::move(appInfoProvider)), _advertisingIdManager(std::move(advertisingIdManager)) {
    auto firebase = std::make_shared<FirebaseCrashlyticsSink>(loggerFactory);
    auto engineHandler = std::make_shared<EngineCrashReportSink>(loggerFactory);
    _crashlytics = std::make_shared<bfn::Crashlytics>(
        std::vector<std::shared_ptr<ICrashlyticsSink>>{std::move(firebase), std::move(engineHandler)});
}

void CrashlyticsComposer::Initialize() {
    SetDefaultMetadata(_crashlytics, _appInfoProvider, _advertisingIdManager).Forget();
}

engine::Task<> CrashlyticsComposer::SetDefaultMetadata(std::shared_ptr<ICrashlytics> crashlytics,
                                                       std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                                       std::shared_ptr<IAdvertisingIdManager> advertisingIdManager) {
    if (!appInfoProvider || !advertisingIdManager)
        throw std::invalid_argument("Crash reporting needs app information and an advertising-id manager");
    crashlytics->SetMetadata("external_id", appInfoProvider->ExternalId().value_or(""));
    crashlytics->SetMetadata("idfv", appInfoProvider->Idfv());
    const auto fetch = advertisingIdManager->FetchAdvertisingId(AdvertisingIdTimeoutInMilliseconds, true);
    // A withheld id, or no answer in time, is set as the zero id.
    const std::string advertisingId = co_await fetch;
    crashlytics->SetMetadata("idfa", advertisingId);
}

}  // namespace bfn
