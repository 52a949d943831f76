#include "sdk/liveops/core/request_handler.h"

#include <exception>
#include <utility>

namespace bfn::liveops {

RequestToken::RequestToken(bool completed) {
    SetBusy();
    if (completed) SetFree();
}

BaseRequestHandler::BaseRequestHandler(bool completed, RequestOrder order, std::shared_ptr<IHttpConnection> connection)
    : requestToken(std::make_shared<liveops::RequestToken>(completed)),
      requestOrder(order),
      httpConnection(std::move(connection)) {}

void BaseRequestHandler::AddBlockingRequestToken(std::shared_ptr<liveops::RequestToken> token) {
    blockingRequestTokens.push_back(std::move(token));
}

void BaseRequestHandler::Invoke() { InvokeAsync().Forget(); }

engine::Task<> BaseRequestHandler::InvokeAsync() {
    if (requestOrder == RequestOrder::Interruption && !requestToken->Free()) co_return;
    if (requestOrder == RequestOrder::Waiting)
        while (!requestToken->Free()) co_await requestToken->Task();
    requestToken->SetBusy();
    // By index: a token added while this one waits is still honoured.
    for (std::size_t i = 0; i < blockingRequestTokens.size(); ++i) {
        const auto blocking = blockingRequestTokens[i];
        if (!blocking->Free()) co_await blocking->Task();
    }
    // A token left busy by a failure would stop this handler, and every
    // handler it blocks, for the rest of the run.
    std::exception_ptr failure;
    try {
        co_await HandleAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    requestToken->SetFree();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bfn::liveops
