#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/core/http/http_connection.h"

namespace bfn::liveops {

// Busy while its handler works, free otherwise; waiters await its task.
class RequestToken {
public:
    explicit RequestToken(bool completed);

    // Completes when the current work ends (already complete when free).
    engine::Task<bool> Task() const { return completionSource->GetTask(); }
    bool Free() const { return !completionSource || completionSource->GetTask().IsCompleted(); }
    // A new pending signal; waiters of the old one are not affected.
    void SetBusy() { completionSource.emplace(); }
    // Through a copy: a waiter resumed by this may make the token busy
    // again, replacing the signal that is still completing.
    void SetFree() {
        if (!completionSource) return;
        auto completing = *completionSource;
        completing.TrySetResult(true);
    }

private:
    std::optional<engine::TaskCompletionSource<bool>> completionSource;
};

enum class RequestOrder {
    // A call made while the handler works is dropped.
    Interruption = 0,
    // A call made while the handler works runs after it, one at a time.
    Waiting = 1,
};

class IRequestHandler {
public:
    virtual ~IRequestHandler() = default;
    virtual std::shared_ptr<liveops::RequestToken> RequestToken() = 0;
    virtual void AddBlockingRequestToken(std::shared_ptr<liveops::RequestToken> token) = 0;
    virtual void Invoke() = 0;
    virtual engine::Task<> InvokeAsync() = 0;
};

// Owns the sending of one kind of live-ops request: whether a call runs,
// waits for the previous one, and which other handlers' work it waits for
// first (the blocking tokens, so nothing overtakes a running init). A
// handler counts as busy while it waits for its blocking tokens. It must
// outlive its invocations.
class BaseRequestHandler : public IRequestHandler {
public:
    BaseRequestHandler(bool completed, RequestOrder requestOrder, std::shared_ptr<IHttpConnection> httpConnection);

    std::shared_ptr<liveops::RequestToken> RequestToken() override { return requestToken; }
    void AddBlockingRequestToken(std::shared_ptr<liveops::RequestToken> token) override;
    // Starts an invocation and returns at once; a failure goes to the
    // engine's exception log.
    void Invoke() override;
    engine::Task<> InvokeAsync() override;

protected:
    // The request's own work.
    virtual engine::Task<> HandleAsync() = 0;

    std::shared_ptr<liveops::RequestToken> requestToken;
    std::vector<std::shared_ptr<liveops::RequestToken>> blockingRequestTokens;
    RequestOrder requestOrder;
    std::shared_ptr<IHttpConnection> httpConnection;
};

}  // namespace bfn::liveops
