#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "sdk/core/http/http_connection.h"

namespace bfn::liveops {

// Whether the live-ops server answered with success: the outcome of the
// next answer, and of the first one of the run.
class IServerAccessMonitor {
public:
    virtual ~IServerAccessMonitor() = default;
    virtual void SetServerAccessed(bool serverAccessed) = 0;
    virtual engine::Task<bool> CheckServerAccessAsync() = 0;
    virtual engine::Task<bool> CheckPreviousServerAccessAsync() = 0;
};

class ServerAccessMonitor final : public IServerAccessMonitor {
public:
    void SetServerAccessed(bool serverAccessed) override;
    // The outcome of the next answer after this call, whichever request's.
    engine::Task<bool> CheckServerAccessAsync() override;
    // The outcome of the first answer of the run.
    engine::Task<bool> CheckPreviousServerAccessAsync() override;

private:
    engine::TaskCompletionSource<bool> firstServerAccessTaskCompletionSource;
    std::vector<engine::TaskCompletionSource<bool>> serverAccessedTaskCompletionSources;
};

// Tells the monitor of every answer the wrapped connection gets: success
// for 2xx, failure for anything else, no answer (0) included. A send that
// throws passes the exception on and tells the monitor nothing.
class ServerAccessMonitorHttpClientProxy final : public IHttpConnection {
public:
    ServerAccessMonitorHttpClientProxy(std::shared_ptr<IHttpConnection> httpConnection,
                                       std::shared_ptr<IServerAccessMonitor> serverAccessMonitor);

    engine::Task<HttpResponse<>> Send(std::string path, std::optional<std::string> data, HttpMethod httpMethod,
                                      engine::CancellationToken cancellationToken = {}) override;

private:
    std::shared_ptr<IHttpConnection> httpConnection;
    std::shared_ptr<IServerAccessMonitor> serverAccessMonitor;
};

}  // namespace bfn::liveops
