#pragma once

#include <memory>

#include "sdk/analytics/sinks/analytics_constants.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// The loggers of the analytics library: "[BFNSDK][Analytics] ", and the same
// followed by the type's name.
struct AnalyticsLoggerFactoryExtensions {
    static std::shared_ptr<ILogger<>> GetAnalyticsLogger(ILoggerFactory& loggerFactory) {
        return loggerFactory.GetLogger(LogTags{LoggingConstants::SdkTag, AnalyticsConstants::LogTag});
    }
    template <typename T>
    static std::shared_ptr<ILogger<T>> GetAnalyticsLogger(ILoggerFactory& loggerFactory) {
        return loggerFactory.GetLogger<T>(LogTags{LoggingConstants::SdkTag, AnalyticsConstants::LogTag});
    }
};

}  // namespace bfn
