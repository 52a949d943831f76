#include "sdk/core/utilities/utilities_composer.h"

namespace bfn {

UtilitiesComposer::UtilitiesComposer()
    : _loggerFactory(bfn::LoggerFactory::Default()),
      _dateTimeProvider(std::make_shared<SystemDateTimeProvider>()),
      _fileDownloader(std::make_shared<bfn::FileDownloader>(*_loggerFactory)) {}

}  // namespace bfn
