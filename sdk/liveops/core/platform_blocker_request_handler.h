/*
 * Declares a request handler that wraps another and shares its interface, so callers can use
 * either. Tokens pass straight through, while the two invoke methods are subject to the platform
 * check.
 */
#pragma once

#include <memory>

#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/request_builder.h"
#include "sdk/liveops/core/request_handler.h"

namespace bfn::liveops {

// Keeps a request from platforms the live-ops server does not serve.
class PlatformBlockerRequestHandler final : public IRequestHandler {
public:
    // The factory is used during construction only; both handler and provider are shared and must
    // not be null.
    PlatformBlockerRequestHandler(std::shared_ptr<IRequestHandler> requestHandler,
                                  std::shared_ptr<IPlatformProvider> platformProvider, ILoggerFactory& loggerFactory);

    // The wrapped handler's own token, so a refused call never makes it busy and handlers blocked
    // by it are not held up.
    std::shared_ptr<liveops::RequestToken> RequestToken() override { return requestHandler->RequestToken(); }
    void AddBlockingRequestToken(std::shared_ptr<liveops::RequestToken> token) override {
        requestHandler->AddBlockingRequestToken(std::move(token));
    }
    void Invoke() override;
    engine::Task<> InvokeAsync() override;

    bool CheckForPlatform() const;

private:
    std::shared_ptr<IRequestHandler> requestHandler;
    std::shared_ptr<IPlatformProvider> platformProvider;
    std::shared_ptr<ILogger<>> logger;
};

}  // namespace bfn::liveops
