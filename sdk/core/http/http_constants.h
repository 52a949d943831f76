#pragma once

#include <memory>

#include "sdk/core/logging/logger_factory.h"

namespace bfn {

struct HttpConstants {
    static constexpr const char* LogTag = "Http";
};

struct HttpLoggerFactoryExtensions {
    // The logger of the HTTP layer: "[BFNSDK][Http] ".
    static std::shared_ptr<ILogger<>> GetHttpLogger(ILoggerFactory& loggerFactory) {
        return loggerFactory.GetLogger(LogTags{LoggingConstants::SdkTag, HttpConstants::LogTag});
    }
};

}  // namespace bfn
