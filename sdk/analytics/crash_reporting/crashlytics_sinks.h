#pragma once

#include <exception>
#include <memory>
#include <string>

#include "sdk/analytics/crash_reporting/crashlytics.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// Firebase Crashlytics' custom keys. A pair waits for Firebase's shared
// start-up check: it is set once the check finds Firebase available, and
// dropped when Firebase is not.
class FirebaseCrashlyticsSink final : public ICrashlyticsSink {
public:
    explicit FirebaseCrashlyticsSink(ILoggerFactory& loggerFactory);
    // Returns at once; the key is set after the check, on the main thread.
    void SetMetadata(const std::string& key, const std::string& value) override;

private:
    std::shared_ptr<ILogger<FirebaseCrashlyticsSink>> _logger;
};

// The engine's crash report handler's user metadata, set at once.
class EngineCrashReportSink final : public ICrashlyticsSink {
public:
    explicit EngineCrashReportSink(ILoggerFactory& loggerFactory);
    void SetMetadata(const std::string& key, const std::string& value) override;

private:
    std::shared_ptr<ILogger<EngineCrashReportSink>> _logger;
};

// "Failed to set metadata for key '{0}' and value '{1}' with error: {2}",
// on the logger's error level.
void LogMetadataFailure(const ILogger<>& logger, const std::string& key, const std::string& value,
                        std::exception_ptr error);

}  // namespace bfn
