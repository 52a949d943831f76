/*
 * Takes an event through a durable queue to the backend: SendEvent draws an id and builds a
 * record, Enqueue puts it in memory and in the file, and a detached coroutine uploads from the
 * head. The sink owns the shared State, and the coroutines lock it again when they resume. While
 * the file is in use, it and the in-memory deque hold the same records in the same order, so one
 * count removes the head from both. Initialize comes first, since it opens the file and restores
 * what it held.
 */
#include "sdk/analytics/sinks/brightfen_analytics_sink.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/net/network_reachability.h"
#include "engine/storage/storage.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/text/invariant_text.h"
#include "sdk/analytics/pipeline/analytics_logger.h"
#include "sdk/core/logging/logger_factory.h"

namespace bfn {

EventIdProvider::EventIdProvider(std::shared_ptr<IAnalyticsProxy> proxy) : _proxy(std::move(proxy)) {}

// The raised count goes back to the proxy before the id is returned: a stored counter of 6 becomes
// 7, and 7 is the id.
std::int32_t EventIdProvider::GetEventId() {
    const auto data = _proxy->GetAnalyticsData();
    if (!data) throw std::logic_error("The analytics proxy holds no analytics data");
    data->SetEventCounter(data->EventCounter() + 1);
    _proxy->SetAnalyticsData(data);
    return data->EventCounter();
}

struct BrightfenAnalyticsSink::State {
    // The id provider copies the pointer before Proxy takes it by move. Members initialize in
    // declaration order, so _eventIdProvider must stay declared above Proxy, or it would receive a
    // null pointer.
    State(std::shared_ptr<ILogger<>> logger, std::shared_ptr<IAnalyticsProxy> proxy)
        : _logger(std::move(logger)), _eventIdProvider(proxy), Proxy(std::move(proxy)) {
        _requestBuilder.reserve(RequestCapacity);
    }

    void LoadQueue();
    void Enqueue(Stat stat);
    void SaveQueue(const std::function<void(BinaryQueue&)>& action);
    const std::string& BuildRequest(std::size_t count);
    int BatchingDelay() const;

    std::shared_ptr<ILogger<>> _logger;
    EventIdProvider _eventIdProvider;
    std::deque<Stat> _events;
    std::string _requestBuilder;
    std::unique_ptr<BinaryQueue> _binaryQueue;
    bool _isInitialized = false;
    // True from the moment a loop is scheduled, through its initial waits, until it finds the
    // queue empty. A second loop would upload the same head and remove records twice.
    bool _sendLoopIsActive = false;
    std::shared_ptr<IAnalyticsProxy> Proxy;
    // Lets Enqueue give the coroutine a weak reference; a shared one here would keep the state
    // alive forever.
    std::weak_ptr<State> self;
};

namespace {

using State = BrightfenAnalyticsSink::State;

double MillisecondsSince(IAnalyticsProxy& proxy, const engine::DateTime& start) {
    return static_cast<double>((proxy.GetDateTimeNowUtc() - start).count()) /
           static_cast<double>(engine::DateTime::TicksPerMillisecond);
}

// Uploads the head of the queue until it is empty; a failed batch is tried
// again, with whatever joined the queue meanwhile, 30 s later.
engine::Task<> SendLoop(std::weak_ptr<State> weak, std::shared_ptr<IAnalyticsProxy> proxy) {
    for (;;) {
        std::size_t count = 0;
        std::string body;
        {
            // The strong reference ends with this block, before any co_await, so a wait never
            // prolongs the life of the state.
            const auto state = weak.lock();
            if (!state) co_return;
            // No suspension lies between this test and clearing the flag, so on the one thread no
            // event can slip in between and be left without a loop.
            if (state->_events.empty()) {
                state->_sendLoopIsActive = false;
                co_return;
            }
            try {
                // With 120 queued events the batches are 50, 50 and 20.
                count = std::min<std::size_t>(state->_events.size(), BrightfenAnalyticsSink::BatchSize);
                if (const ILogHandler* verbose = state->_logger->Verbose())
                    verbose->Log("Sending " + std::to_string(count) + " events to server");
                // Copies the shared buffer, so the body stays intact while the coroutine is
                // suspended and the buffer keeps its capacity.
                body = state->BuildRequest(count);
            } catch (const std::exception&) {
                // A request that cannot be built counts as a failed batch: no upload takes place
                // and the loop goes to the retry delay.
                count = 0;
            }
        }
        // A handler cannot contain co_await, so the outcome is carried out of the try block and
        // the delay happens below.
        bool uploaded = false;
        if (count > 0) {
            try {
                co_await proxy->SendAnalyticsEventsAsync(std::move(body));
                uploaded = true;
            } catch (const std::exception&) {
                // Refused or not delivered: the records stay for the next try.
            }
        }
        if (uploaded) {
            const auto state = weak.lock();
            if (!state) co_return;
            // Events that arrived during the upload sit behind the batch, so the count taken
            // before it still marks the right records: 50 sent and 3 added leave those 3.
            state->_events.erase(state->_events.begin(),
                                 state->_events.begin() + static_cast<std::ptrdiff_t>(count));
            state->SaveQueue([count](BinaryQueue& queue) { queue.Dequeue(static_cast<int>(count)); });
            continue;
        }
        co_await engine::Delay(BrightfenAnalyticsSink::RetryDelayMilliseconds);
    }
}

// The first upload waits for the host's init call and then for what is left
// of the batching delay.
engine::Task<> SendAfterInitCall(std::weak_ptr<State> weak, std::shared_ptr<IAnalyticsProxy> proxy) {
    try {
        const engine::DateTime started = proxy->GetDateTimeNowUtc();
        co_await proxy->InitCallTask();
        const auto waited = static_cast<std::int64_t>(MillisecondsSince(*proxy, started));
        int delay = 0;
        if (const auto state = weak.lock()) delay = state->BatchingDelay();
        // A delay of 5000 ms with 1200 ms already spent on the init call leaves 3800; after 7000
        // ms the difference is negative and becomes 0.
        const std::int64_t remaining = std::max<std::int64_t>(delay - waited, 0);
        if (remaining > 0) co_await engine::Delay(static_cast<int>(remaining));
    } catch (...) {
        // A loop that never starts must not keep later events from starting
        // one; the failure itself is reported with the task.
        if (const auto state = weak.lock()) state->_sendLoopIsActive = false;
        throw;
    }
    co_await SendLoop(weak, proxy);
}

}  // namespace

void State::LoadQueue() {
    const std::filesystem::path path = engine::Storage::PersistentDataPath() / AnalyticsBinaryQueuePath;
    try {
        _binaryQueue = std::make_unique<BinaryQueue>(path);
        _binaryQueue->Initialize();
        // Filling the deque in file order is what later allows Dequeue to drop the same records as
        // the erase in memory.
        _binaryQueue->ForEach([this](engine::BinaryFile& reader, std::int32_t) {
            _events.push_back(Stat::Deserialize(reader));
        });
        if (const ILogHandler* info = _logger->Info())
            info->Log("Loaded " + std::to_string(_events.size()) + " events to queue");
    } catch (const std::exception&) {
        // What the file held is lost; a new empty file takes its place.
        _events.clear();
        // The pointer is null when constructing the queue itself threw. Deleting the old file
        // first makes the Initialize below create an empty one; a failure here leaves through the
        // caller.
        if (_binaryQueue) _binaryQueue->Delete();
        _binaryQueue = std::make_unique<BinaryQueue>(path);
        _binaryQueue->Initialize();
    }
}

void State::Enqueue(Stat stat) {
    _events.push_back(std::move(stat));
    // The reference stays valid because SaveQueue runs the action before returning and nothing is
    // removed from the deque meanwhile.
    Stat& record = _events.back();
    // A banner impression does not start a loop; it waits in the queue and travels with the
    // batches of a loop that another event or Initialize started.
    const bool startsLoop = record.Name != AdImpressionBannerName;
    SaveQueue([&record](BinaryQueue& queue) { queue.Add(record.Serialize()); });
    if (startsLoop && !_sendLoopIsActive) {
        // Set before the call, so that a coroutine failing early can clear it without being
        // overwritten here.
        _sendLoopIsActive = true;
        SendAfterInitCall(self, Proxy).Forget();
    }
}

void State::SaveQueue(const std::function<void(BinaryQueue&)>& action) {
    const engine::DateTime started = Proxy->GetDateTimeNowUtc();
    if (_binaryQueue) {
        try {
            // Any standard exception from the action, including one from serializing a record,
            // ends the use of the file for this run.
            action(*_binaryQueue);
        } catch (const std::exception&) {
            // The run goes on with the records in memory; the file is not
            // made again before the next start.
            _binaryQueue->Delete();
            _binaryQueue.reset();
        }
    }
    if (const ILogHandler* verbose = _logger->Verbose())
        verbose->Log("Saving " + std::to_string(_events.size()) + " event queue took " +
                     engine::FormatInvariant(MillisecondsSince(*Proxy, started)) + " ms");
}

// Needs count to be at most the queue's size. The result refers to the shared buffer and changes
// with the next call. Two records give { "wifi" : true, "token" : "…", "events" : [first, second]
// }.
const std::string& State::BuildRequest(std::size_t count) {
    std::string& out = _requestBuilder;
    out.clear();
    out += "{ \"wifi\" : ";
    // Only a carrier connection yields false; having no connection also reads as true.
    out += engine::PlatformReachability::Read() == engine::NetworkReachability::ReachableViaCarrierDataNetwork ? "false"
                                                                                                               : "true";
    out += ", \"token\" : ";
    AppendJsonString(out, Proxy->Token().value_or(""));
    out += ", \"events\" : [";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += ", ";
        // Records are already JSON text and go in unescaped, unlike the token.
        out += _events[i].Json();
    }
    out += "] }";
    return out;
}

// With a startup duration of 60000 ms, 42.5 s after start gives 42500 and the startup delay; from
// exactly 60000 on the regular delay applies. Without a config there is no delay.
int State::BatchingDelay() const {
    const auto config = Proxy->GetConfigData();
    if (!config) return 0;
    const double sinceStart = engine::Time::realtimeSinceStartup() * 1000.0;
    return sinceStart < config->AnalyticsBatchingStartupDuration() ? config->AnalyticsBatchingDelayStartup()
                                                                   : config->AnalyticsBatchingDelay();
}

BrightfenAnalyticsSink::BrightfenAnalyticsSink(std::shared_ptr<ILogger<>> logger,
                                               std::shared_ptr<IAnalyticsProxy> proxy) {
    if (!logger || !proxy) throw std::invalid_argument("BrightfenAnalyticsSink needs a logger and a proxy");
    _state = std::make_shared<State>(std::move(logger), std::move(proxy));
    // Possible only once the shared pointer exists, so State's constructor cannot do it.
    _state->self = _state;
}

BrightfenAnalyticsSink::BrightfenAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy)
    : BrightfenAnalyticsSink(AnalyticsLoggerFactoryExtensions::GetAnalyticsLogger(*LoggerFactory::Default()),
                             std::move(proxy)) {}

BrightfenAnalyticsSink::~BrightfenAnalyticsSink() = default;

void BrightfenAnalyticsSink::Initialize() {
    State& state = *_state;
    if (state._isInitialized) return;
    state.LoadQueue();
    if (!state._events.empty()) {
        // Records an earlier run left go out at once, without waiting for
        // the init call or the batching delay.
        state._sendLoopIsActive = true;
        SendLoop(_state, state.Proxy).Forget();
    }
    // Set last, so a call that threw while loading can be repeated.
    state._isInitialized = true;
}

void BrightfenAnalyticsSink::SendEvent(const std::shared_ptr<AnalyticsEvent>& analyticsEvent) {
    if (!analyticsEvent) throw std::invalid_argument("An analytics event is null");
    State& state = *_state;
    const AnalyticsEvent& event = *analyticsEvent;
    if (const ILogHandler* info = state._logger->Info()) {
        // Both texts are built only when info logging is on.
        std::string data;
        AppendAnalyticsJson(data, event.Data);
        std::string payload;
        AppendAnalyticsJson(payload, event.Payload);
        const bool offline = !engine::PlatformReachability::IsInternetReachable();
        info->Log("Event \"" + event.Name + "\" offline: " + (offline ? "True" : "False") + "\nData: " + data +
                  "\nPayload: " + payload);
    }
    // Everything is taken from the event now: the pipeline may rename it and
    // deliver it again right after this call.
    state.Enqueue(Stat::FromEvent(event, state._eventIdProvider.GetEventId(), *state.Proxy));
}

// Records leave memory only after an accepted batch, so a batch being uploaded still counts as
// queued.
bool BrightfenAnalyticsSink::QueueIsEmpty() const { return _state->_events.empty(); }

const std::shared_ptr<IAnalyticsProxy>& BrightfenAnalyticsSink::Proxy() const { return _state->Proxy; }

}  // namespace bfn
