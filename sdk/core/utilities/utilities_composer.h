#pragma once

#include <memory>

#include "sdk/core/date_time/date_time_provider.h"
#include "sdk/core/file_downloader/file_downloader.h"
#include "sdk/core/lifecycle/host_composer.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

// Hands out the SDK's shared utilities: the process-wide logger factory,
// the date-time provider and the file downloader. Made once the persistent
// data folder is chosen, since the downloader keeps its files there.
class UtilitiesComposer final : public IHostComposer {
public:
    UtilitiesComposer();

    ILoggerFactory& LoggerFactory() const { return *_loggerFactory; }
    IDateTimeProvider& DateTimeProvider() const { return *_dateTimeProvider; }
    const std::shared_ptr<bfn::FileDownloader>& FileDownloader() const { return _fileDownloader; }

private:
    std::shared_ptr<bfn::LoggerFactory> _loggerFactory;
    std::shared_ptr<IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<bfn::FileDownloader> _fileDownloader;
};

}  // namespace bfn
