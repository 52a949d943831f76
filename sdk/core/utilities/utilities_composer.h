#pragma once

#include <memory>

#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/file_downloader/file_downloader_interface.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// Hands out the SDK's shared utilities: the process-wide logger factory,
// the file downloader and the date-time provider, made in that order. Made
// once the persistent data folder is chosen, since the downloader keeps its
// files there.
class UtilitiesComposer final : public IHostComposer {
public:
    UtilitiesComposer();

    ILoggerFactory& LoggerFactory() const { return *_loggerFactory; }
    const std::shared_ptr<IFileDownloader>& FileDownloader() const { return _fileDownloader; }
    IDateTimeProvider& DateTimeProvider() const { return *_dateTimeProvider; }

private:
    // Members are made in declaration order, which is the order above.
    std::shared_ptr<bfn::LoggerFactory> _loggerFactory;
    std::shared_ptr<IFileDownloader> _fileDownloader;
    std::shared_ptr<IDateTimeProvider> _dateTimeProvider;
};

}  // namespace bfn
