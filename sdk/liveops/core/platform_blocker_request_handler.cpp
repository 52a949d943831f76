/*
 * Stands in front of another request handler and lets a call through only when the platform is not
 * Other. Invoke and InvokeAsync both ask CheckForPlatform first, on every call, then hand over to
 * the wrapped handler, which does the actual work.
 */
#include "sdk/liveops/core/platform_blocker_request_handler.h"

#include <string>
#include <utility>

#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

namespace {

const char* PlatformName(Platform platform) {
    switch (platform) {
        case Platform::Android: return "Android";
        case Platform::Ios: return "Ios";
        case Platform::Other: return "Other";
    }
    // Reached by a value outside the enumerators, which a cast from a number can produce.
    return "Unknown";
}

}  // namespace

PlatformBlockerRequestHandler::PlatformBlockerRequestHandler(std::shared_ptr<IRequestHandler> handler,
                                                             std::shared_ptr<IPlatformProvider> provider,
                                                             ILoggerFactory& loggerFactory)
    : requestHandler(std::move(handler)),
      platformProvider(std::move(provider)),
      logger(LiveOpsLoggerFactoryExtensions::GetLiveOpsLogger(loggerFactory)) {}

bool PlatformBlockerRequestHandler::CheckForPlatform() const {
    const Platform platform = platformProvider->GetPlatform();
    // Other is the single value refused; each refused call logs its own error if error logging
    // gives a handler.
    if (platform != Platform::Other) return true;
    if (const ILogHandler* error = logger->Error())
        error->Log(std::string("Current build platform (") + PlatformName(platform) +
                   ") is not supported. Please switch target build platform to IOS or Android.");
    return false;
}

void PlatformBlockerRequestHandler::Invoke() {
    if (CheckForPlatform()) requestHandler->Invoke();
}

engine::Task<> PlatformBlockerRequestHandler::InvokeAsync() {
    // A refusal looks like a finished request: the awaiting caller goes on without an exception,
    // and the log is the only sign.
    if (!CheckForPlatform()) return engine::Task<>::CompletedTask();
    return requestHandler->InvokeAsync();
}

}  // namespace bfn::liveops
