/*
 * Tells waiting code whether the server could be reached, judged by the responses that pass
 * through a wrapped HTTP connection. The proxy sends each request on and reports the outcome to
 * the monitor, which completes its waiters.
 */
#include "sdk/liveops/core/server_access_monitor.h"

#include <utility>

#include "sdk/core/http/http_status_code.h"

namespace bfn::liveops {

void ServerAccessMonitor::SetServerAccessed(bool serverAccessed) {
    // The first report alone sets this source; after false, a later true leaves it at false.
    firstServerAccessTaskCompletionSource.TrySetResult(serverAccessed);
    // Waiters that completing a source lets in register anew on the next
    // answer, not on this one.
    auto waiters = std::move(serverAccessedTaskCompletionSources);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly
    // before new waiters register.
    serverAccessedTaskCompletionSources.clear();
    for (auto& waiter : waiters) waiter.TrySetResult(serverAccessed);
}

engine::Task<bool> ServerAccessMonitor::CheckServerAccessAsync() {
    // One source per call, completed by the next report even if earlier ones came before.
    serverAccessedTaskCompletionSources.emplace_back();
    return serverAccessedTaskCompletionSources.back().GetTask();
}

// Already complete once a first report was made, unlike CheckServerAccessAsync.
engine::Task<bool> ServerAccessMonitor::CheckPreviousServerAccessAsync() {
    return firstServerAccessTaskCompletionSource.GetTask();
}

ServerAccessMonitorHttpClientProxy::ServerAccessMonitorHttpClientProxy(
    std::shared_ptr<IHttpConnection> connection, std::shared_ptr<IServerAccessMonitor> monitor)
    : httpConnection(std::move(connection)), serverAccessMonitor(std::move(monitor)) {}

engine::Task<HttpResponse<>> ServerAccessMonitorHttpClientProxy::Send(std::string path, std::optional<std::string> data,
                                                                      HttpMethod httpMethod,
                                                                      engine::CancellationToken cancellationToken) {
    // Local copies live in the coroutine's frame and keep both objects alive across the await,
    // even if this proxy is destroyed meanwhile.
    const auto connection = httpConnection;
    const auto monitor = serverAccessMonitor;
    HttpResponse<> response =
        co_await connection->Send(std::move(path), std::move(data), std::move(httpMethod), std::move(cancellationToken));
    // Reported before the response is returned, so the monitor is up to date when the sender
    // continues. A response with a non-success status counts as no access.
    monitor->SetServerAccessed(HttpStatusCodeExtensions::IsSuccess(response.StatusCode()));
    co_return response;
}

}  // namespace bfn::liveops
