#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/tasks/task.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/live_ops_time.h"
#include "sdk/liveops/creatives/lasting_creative.h"

namespace bfn::liveops {

// Watches one item's end once per frame, from its construction (the first
// look is at once) until it ends, it is closed or it is stopped.
class Expiration final {
public:
    Expiration(std::shared_ptr<IExpirable> expirable, std::shared_ptr<ITime> time, ILoggerFactory& loggerFactory);
    // A watch still running ends quietly.
    ~Expiration();
    Expiration(const Expiration&) = delete;
    Expiration& operator=(const Expiration&) = delete;

    // Ends the watch at its next frame.
    void Stop() { closed = true; }
    bool Running() const { return running; }
    const std::shared_ptr<IExpirable>& Expirable() const { return expirable; }

    // Once, when the watch ends for whatever reason.
    engine::Event<Expiration&> Released;

private:
    engine::Task<> Watch(std::shared_ptr<bool> alive);

    std::shared_ptr<ILogger<>> logger;
    std::shared_ptr<IExpirable> expirable;
    std::shared_ptr<ITime> time;
    bool closed = false;
    bool running = true;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::vector<engine::Subscription> closedSubscriptions;
};

// One watch per lasting creative with an end, for the container's current
// collection; a new collection ends the old watches.
class LastingCreativeContainerExpiration final {
public:
    LastingCreativeContainerExpiration(std::shared_ptr<ILastingCreativeContainer> lastingCreativeContainer, std::shared_ptr<ITime> time,
                                       std::shared_ptr<ILoggerFactory> loggerFactory);

    const std::vector<std::shared_ptr<Expiration>>& LastingCreativeExpirations() const { return lastingCreativeExpirations; }

private:
    void OnLastingCreativesPrepared(const LastingCreativeList& list);
    void OnReleased(Expiration& expiration, std::uint32_t id);

    std::shared_ptr<ILastingCreativeContainer> lastingCreativeContainer;
    std::vector<std::shared_ptr<Expiration>> lastingCreativeExpirations;
    std::vector<std::shared_ptr<Expiration>> released;
    std::vector<std::pair<Expiration*, engine::Subscription>> releasedSubscriptions;
    std::shared_ptr<ITime> time;
    std::shared_ptr<ILoggerFactory> loggerFactory;
    std::shared_ptr<ILogger<>> logger;
    engine::Subscription preparedSubscription;
};

}  // namespace bfn::liveops
