#include "sdk/ads/advertising_id/advertising_id_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/tasks/task_combinators.h"
#include "engine/tasks/task_completion_source.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/ads/advertising_id/advertising_id_constants.h"

namespace bfn {

namespace {

// Completes when the task does, however it ends, so that tasks of other
// result types can race; the outcome is read from the task itself.
template <typename T>
engine::Task<> Finished(engine::Task<T> task) {
    try {
        (void)co_await task;
    } catch (...) {
    }
}

}  // namespace

AdvertisingIdManager::AdvertisingIdManager(std::shared_ptr<IAdvertisingIdPlugin> plugin,
                                           std::shared_ptr<IMutableDataSource<std::string>> dataSource,
                                           std::shared_ptr<ILogger<>> logger)
    : _plugin(std::move(plugin)), _dataSource(std::move(dataSource)), _logger(std::move(logger)) {
    if (!_plugin || !_dataSource || !_logger)
        throw std::invalid_argument("The advertising-id manager needs a plug-in, a data source and a logger");
    const ActionResult<std::string> stored = _dataSource->Load();
    if (stored.IsError()) {
        if (const ILogHandler* warning = _logger->Warning())
            warning->Log("The stored advertising id could not be read (code " + std::to_string(stored.ErrorCode) +
                         "); using the zero id");
    }
    _advertisingId = stored.Result && !stored.Result->empty() ? *stored.Result : AdvertisingIdConstants::ZeroAdvertisingId;
}

engine::NewSubscription AdvertisingIdManager::AddAdvertisingIdChangedHandler(AdvertisingIdChangedHandler handler) {
    return _advertisingIdChanged.Add(std::move(handler));
}

void AdvertisingIdManager::RemoveAdvertisingIdChangedHandler(engine::EventToken token) {
    _advertisingIdChanged.Remove(token);
}

engine::Task<AuthorizationStatus> AdvertisingIdManager::Authorize() {
    engine::TaskCompletionSource<AuthorizationStatus> answer;
    _plugin->RequestAuthorization([answer](AuthorizationStatus status) mutable { answer.TrySetResult(status); });
    const engine::Task<AuthorizationStatus> answered = answer.GetTask();
    const AuthorizationStatus status = co_await answered;
    if (status == AuthorizationStatus::Authorized && _listener) _listener->OnAdvertisingIdConsentGranted();
    co_return status;
}

engine::Task<std::string> AdvertisingIdManager::FetchAdvertisingId(int timeoutInMilliseconds,
                                                                   bool shouldTriggerChangedEvent) {
    // Both sources, and the request's registration, go with this frame on
    // every path, a fault included.
    engine::CancellationTokenSource requestCancellation;
    engine::CancellationTokenSource delayCancellation;
    // The request first: on a tie (an answer given at once, a zero time-out)
    // the lower index, the answer, wins.
    const engine::Task<std::string> request = RequestAdvertisingId(requestCancellation.Token());
    const engine::Task<> delay = engine::Delay(std::max(timeoutInMilliseconds, 0), delayCancellation.Token());
    const std::vector<engine::Task<>> waits{Finished(request), Finished(delay)};
    const engine::Task<std::size_t> first = engine::WhenAny(waits);
    const std::size_t winner = co_await first;

    std::string advertisingId;
    if (winner == 0) {
        delayCancellation.Cancel();
        advertisingId = request.GetResult();  // a failed request faults the fetch here
    } else {
        requestCancellation.Cancel();
        advertisingId = AdvertisingIdConstants::ZeroAdvertisingId;
    }
    Store(advertisingId, shouldTriggerChangedEvent);
    co_return advertisingId;
}

engine::Task<std::string> AdvertisingIdManager::RequestAdvertisingId(engine::CancellationToken cancellationToken) {
    engine::TaskCompletionSource<std::string> pending;
    engine::CancellationTokenRegistration registration =
        cancellationToken.Register([pending]() mutable { pending.TrySetCancelled(); });
    _plugin->RequestAdvertisingId(
        [pending](const std::string& advertisingId, bool trackingEnabled) mutable {
            pending.TrySetResult(trackingEnabled ? advertisingId : std::string(AdvertisingIdConstants::ZeroAdvertisingId));
        },
        cancellationToken);
    const engine::Task<std::string> answered = pending.GetTask();
    std::string advertisingId = co_await answered;
    registration.Dispose();
    co_return advertisingId;
}

void AdvertisingIdManager::Store(const std::string& advertisingId, bool shouldTriggerChangedEvent) {
    // Compared with the id now, not the one when the fetch began: of two
    // overlapping fetches that find the same new id, only the first saves
    // and announces it.
    if (advertisingId == _advertisingId) return;
    _advertisingId = advertisingId;
    const ActionResult<> saved = _dataSource->Save(advertisingId);
    if (saved.IsError()) {
        if (const ILogHandler* warning = _logger->Warning())
            warning->Log("The advertising id could not be saved (code " + std::to_string(saved.ErrorCode) + ")");
    }
    if (shouldTriggerChangedEvent) _advertisingIdChanged.Raise(advertisingId);
}

}  // namespace bfn
