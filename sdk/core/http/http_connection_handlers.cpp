#include "sdk/core/http/http_connection_handlers.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace bfn {

void HttpConnectionHandlers::RegisterHandler(std::shared_ptr<IHttpConnectionHandler> handler) {
    if (!handler) throw std::invalid_argument("An HTTP connection handler must not be null");
    Handlers.push_back(std::move(handler));
}

void HttpConnectionHandlers::UnregisterHandler(const std::shared_ptr<IHttpConnectionHandler>& handler) {
    const auto it = std::find(Handlers.begin(), Handlers.end(), handler);
    if (it != Handlers.end()) Handlers.erase(it);
}

void HttpConnectionHandlers::RequestStarted(engine::WebRequest& request) {
    const auto snapshot = Handlers;
    for (const auto& handler : snapshot) handler->RequestStarted(request);
}

void HttpConnectionHandlers::RequestFinished(engine::WebRequest& request) {
    const auto snapshot = Handlers;
    for (const auto& handler : snapshot) handler->RequestFinished(request);
}

}  // namespace bfn
