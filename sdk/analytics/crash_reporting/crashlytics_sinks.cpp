#include "sdk/analytics/crash_reporting/crashlytics_sinks.h"

#include <utility>

#include "engine/core/crash_report_handler.h"
#include "engine/tasks/task.h"
#include "sdk/analytics/sinks/firebase_initializer.h"
#include "sdk/analytics/sinks/vendor/firebase_crashlytics_api.h"

namespace bfn {

namespace {

const LogTags& CrashlyticsTags() {
    static const LogTags tags{LoggingConstants::SdkTag, CrashlyticsConstants::LogTag};
    return tags;
}

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Parameters by value: the pair and the logger must outlive the wait.
engine::Task<> SetCustomKeyWhenAvailable(std::string key, std::string value,
                                         std::shared_ptr<ILogger<FirebaseCrashlyticsSink>> logger) {
    std::exception_ptr failure;
    try {
        const engine::Task<bool> initialization = FirebaseInitializer::Init();
        const bool available = co_await initialization;
        if (available) FirebaseCrashlyticsApi::Instance()->SetCustomKey(key, value);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) LogMetadataFailure(*logger, key, value, failure);
}

}  // namespace

void LogMetadataFailure(const ILogger<>& logger, const std::string& key, const std::string& value,
                        std::exception_ptr error) {
    if (const ILogHandler* handler = logger.Error())
        handler->Log("Failed to set metadata for key '" + key + "' and value '" + value +
                     "' with error: " + Describe(std::move(error)));
}

FirebaseCrashlyticsSink::FirebaseCrashlyticsSink(ILoggerFactory& loggerFactory)
    : _logger(loggerFactory.GetLogger<FirebaseCrashlyticsSink>(CrashlyticsTags())) {}

void FirebaseCrashlyticsSink::SetMetadata(const std::string& key, const std::string& value) {
    try {
        SetCustomKeyWhenAvailable(key, value, _logger).Forget();
    } catch (...) {
        LogMetadataFailure(*_logger, key, value, std::current_exception());
    }
}

EngineCrashReportSink::EngineCrashReportSink(ILoggerFactory& loggerFactory)
    : _logger(loggerFactory.GetLogger<EngineCrashReportSink>(CrashlyticsTags())) {}

void EngineCrashReportSink::SetMetadata(const std::string& key, const std::string& value) {
    try {
        engine::CrashReportHandler::SetUserMetadata(key, value);
    } catch (...) {
        LogMetadataFailure(*_logger, key, value, std::current_exception());
    }
}

}  // namespace bfn
