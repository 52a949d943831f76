#pragma once

#include <memory>
#include <vector>

#include "engine/core/reset_registry.h"
#include "engine/net/web_request.h"

namespace bfn {

// Told about every request a connection sends, for diagnostics.
class IHttpConnectionHandler {
public:
    virtual ~IHttpConnectionHandler() = default;
    virtual void RequestStarted(engine::WebRequest& request) = 0;
    virtual void RequestFinished(engine::WebRequest& request) = 0;
};

// The process-wide observers of HTTP connections. Main thread only. A
// handler's exception goes out to the connection's caller.
struct HttpConnectionHandlers {
    static inline std::vector<std::shared_ptr<IHttpConnectionHandler>> Handlers;

    // The same handler may be added twice and is then called twice. A null
    // handler is refused with std::invalid_argument.
    static void RegisterHandler(std::shared_ptr<IHttpConnectionHandler> handler);
    // Takes away the first occurrence only.
    static void UnregisterHandler(const std::shared_ptr<IHttpConnectionHandler>& handler);

    // Each registered handler in list order; a handler may (un)register
    // handlers while it runs, which counts from the next request on.
    static void RequestStarted(engine::WebRequest& request);
    static void RequestFinished(engine::WebRequest& request);

private:
    static inline bool _registered = engine::ResetRegistry::Register([] { Handlers.clear(); });
};

}  // namespace bfn
