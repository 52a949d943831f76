#pragma once

#include <memory>

#include "sdk/core/app_info/advertising_id_manager.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// Crash reporting as later modules reach it.
class ICrashlytics {
public:
    virtual ~ICrashlytics() = default;
};

// The crash-reporting module's place in the host. Until crash reporting
// lands it builds nothing and hands out no reporter.
class CrashlyticsComposer : public IHostComposer {
public:
    CrashlyticsComposer(ILoggerFactory& /*loggerFactory*/, std::shared_ptr<IAppInfoProvider> /*appInfoProvider*/,
                        std::shared_ptr<IAdvertisingIdManager> /*advertisingIdManager*/) {}

    virtual std::shared_ptr<ICrashlytics> Crashlytics() const { return nullptr; }
};

}  // namespace bfn
