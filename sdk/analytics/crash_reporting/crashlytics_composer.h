#pragma once

#include <memory>

#include "engine/tasks/task.h"
#include "sdk/analytics/crash_reporting/crashlytics.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// The crash-reporting module's place in the host: metadata goes to Firebase
// Crashlytics, then to the engine's crash report handler. When the host
// initialises it, it tags crash reports with the player's identifiers.
class CrashlyticsComposer : public IHostComposer {
public:
    static constexpr int AdvertisingIdTimeoutInMilliseconds = 10000;

    CrashlyticsComposer(ILoggerFactory& loggerFactory, std::shared_ptr<IAppInfoProvider> appInfoProvider,
                        std::shared_ptr<IAdvertisingIdManager> advertisingIdManager);

    virtual std::shared_ptr<ICrashlytics> Crashlytics() const { return _crashlytics; }

    // Sets "external_id" and "idfv", then "idfa" once the advertising id has
    // been fetched, without waiting for it. A failure on the way is logged by
    // the task system and ends the routine.
    void Initialize() override;

private:
    static engine::Task<> SetDefaultMetadata(std::shared_ptr<ICrashlytics> crashlytics,
                                             std::shared_ptr<IAppInfoProvider> appInfoProvider,
                                             std::shared_ptr<IAdvertisingIdManager> advertisingIdManager);

    std::shared_ptr<IAppInfoProvider> _appInfoProvider;
    std::shared_ptr<IAdvertisingIdManager> _advertisingIdManager;
    std::shared_ptr<ICrashlytics> _crashlytics;
};

}  // namespace bfn
