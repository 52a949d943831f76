#pragma once

#include <memory>

#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// Hands out the SDK's shared utilities: the process-wide logger factory and
// the date-time provider.
class UtilitiesComposer final : public IHostComposer {
public:
    UtilitiesComposer();

    ILoggerFactory& LoggerFactory() const { return *_loggerFactory; }
    IDateTimeProvider& DateTimeProvider() const { return *_dateTimeProvider; }

private:
    std::shared_ptr<bfn::LoggerFactory> _loggerFactory;
    std::shared_ptr<IDateTimeProvider> _dateTimeProvider;
};

}  // namespace bfn
