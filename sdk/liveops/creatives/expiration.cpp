/*
 * Ends lasting creatives when their time has passed. Each Expiration runs a coroutine that
 * compares the item's end with the current time once per frame and raises Released when it stops.
 * The container class starts such watches for every new collection and drops each one on its
 * Released event. Old watches end a frame later than the new ones start, so both can be in the
 * list for a short time.
 */
#include "sdk/liveops/creatives/expiration.h"

#include <algorithm>
#include <string>

#include "engine/tasks/task_scheduler.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

Expiration::Expiration(std::shared_ptr<IExpirable> expirable, std::shared_ptr<ITime> time, ILoggerFactory& loggerFactory)
    : logger(LiveOpsLoggerFactoryExtensions::GetLastingCreativeExpirationLogger(loggerFactory)),
      expirable(std::move(expirable)),
      time(std::move(time)) {
    // The watch gets its own reference to the flag, so it can still read it after this object is
    // gone. An item already past its end raises Released in here, before anyone can subscribe, so
    // callers must check Running() afterwards.
    Watch(alive).Forget();
    // An item already past its end was released above: nothing to watch.
    if (running) closedSubscriptions = this->expirable->SubscribeClosed([this] { closed = true; });
}

// Only marks the flag. The suspended watch sees it on its next resume and returns without raising
// Released.
Expiration::~Expiration() { *alive = false; }

engine::Task<> Expiration::Watch(std::shared_ptr<bool> stillThere) {
    while (!closed) {
        // Equal is not yet past: the end goes on until a later frame.
        if (expirable->ValidTo() < time->GetNowDataTime()) {
            expirable->SetExpired();
            if (const ILogHandler* info = logger->Info()) info->Log("Expirable item expired. " + expirable->ToString() + ".");
            break;
        }
        co_await engine::Yield();
        // Must come straight after the resume: the object may have been destroyed during the wait,
        // and the loop condition reads one of its members.
        if (!*stillThere) co_return;
    }
    // Cleared before the event, so listeners already see the watch as ended.
    running = false;
    closedSubscriptions.clear();
    Released.Raise(*this);
}

LastingCreativeContainerExpiration::LastingCreativeContainerExpiration(std::shared_ptr<ILastingCreativeContainer> container,
                                                                       std::shared_ptr<ITime> time,
                                                                       std::shared_ptr<ILoggerFactory> loggerFactory)
    : lastingCreativeContainer(std::move(container)),
      time(std::move(time)),
      loggerFactory(std::move(loggerFactory)),
      logger(LiveOpsLoggerFactoryExtensions::GetLastingCreativeExpirationLogger(*this->loggerFactory)) {
    preparedSubscription = lastingCreativeContainer->LastingCreativesPrepared().Add(
        [this](ILastingCreativeContainer&, const LastingCreativeList& list) { OnLastingCreativesPrepared(list); });
}

void LastingCreativeContainerExpiration::OnLastingCreativesPrepared(const LastingCreativeList& list) {
    // Stop only sets a flag, so the list does not change during this loop. Each old watch leaves
    // it through OnReleased on a later frame.
    for (const auto& expiration : lastingCreativeExpirations) expiration->Stop();
    for (const auto& lasting : list) {
        const auto id = lasting->Id();
        if (!lasting->ValidTo()) {
            if (const ILogHandler* info = logger->Info())
                info->Log("Lasting creative received with default valid to. Id: " + std::to_string(id));
            continue;
        }
        auto expiration = std::make_shared<Expiration>(lasting->Expirable(), time, *loggerFactory);
        // One already past its end is expired and released by now.
        if (expiration->Running()) {
            // The id is captured by value because the handler may run long after this list is
            // gone.
            releasedSubscriptions.emplace_back(expiration.get(),
                                               expiration->Released.Add([this, id](Expiration& released) { OnReleased(released, id); }));
            lastingCreativeExpirations.push_back(expiration);
        }
        if (const ILogHandler* info = logger->Info())
            info->Log("New lasting creative expiration added. Id: " + std::to_string(id) + ", ValidTo: " + lasting->ValidTo()->ToIso8601());
    }
}

void LastingCreativeContainerExpiration::OnReleased(Expiration& expiration, std::uint32_t id) {
    // Kept until a later release: the watch is still raising its event.
    released.clear();
    // The reference is taken before the erase below. Otherwise that erase could destroy the
    // expiration while its own Watch is still running.
    for (const auto& entry : lastingCreativeExpirations)
        if (entry.get() == &expiration) released.push_back(entry);
    std::erase_if(releasedSubscriptions, [&](const auto& entry) { return entry.first == &expiration; });
    std::erase_if(lastingCreativeExpirations, [&](const auto& entry) { return entry.get() == &expiration; });
    if (const ILogHandler* info = logger->Info()) info->Log("Lasting creative expiration removed. Id: " + std::to_string(id));
}

}  // namespace bfn::liveops
