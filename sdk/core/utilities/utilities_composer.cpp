/*
 * Builds the downloader on the logger factory, which therefore has to be set before it is
 * dereferenced here.
 */
#include "sdk/core/utilities/utilities_composer.h"

#include "sdk/core/file_downloader/file_downloader.h"

namespace bfn {

UtilitiesComposer::UtilitiesComposer()
    : _loggerFactory(bfn::LoggerFactory::Default()),
      _fileDownloader(std::make_shared<bfn::FileDownloader>(*_loggerFactory)),
      _dateTimeProvider(std::make_shared<SystemDateTimeProvider>()) {}

}  // namespace bfn
