#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/analytics/attribution/attribution_data.h"

namespace bfn {

// Install attribution as later modules reach it. Main thread only.
class IAttributionManager {
public:
    using AttributionChangedHandler = std::function<void(const std::shared_ptr<const AttributionData>&)>;

    virtual ~IAttributionManager() = default;

    // Heard when a newly reported network or campaign replaces the stored
    // record; handed the new record after its save (a failed save is logged
    // by the store, and the change is still announced).
    virtual engine::NewSubscription AddAttributionChangedHandler(AttributionChangedHandler handler) = 0;
    virtual void RemoveAttributionChangedHandler(engine::EventToken token) = 0;
    // The stored record, read afresh on every call; never null.
    virtual std::shared_ptr<const AttributionData> Attribution() = 0;
    // Starts the attribution service, once per run.
    virtual void Initialize() = 0;
    // The service's device id, once it reports one; never completes while
    // the service is not started.
    virtual engine::Task<std::string> GetId() = 0;
};

// For builds without an attribution service: nothing to start, an empty
// record, the id "no-op" at once, and a change event that never fires.
class NoOpAttributionManager final : public IAttributionManager {
public:
    static constexpr const char* Id = "no-op";

    engine::NewSubscription AddAttributionChangedHandler(AttributionChangedHandler handler) override {
        return _attributionChanged.Add(std::move(handler));
    }
    void RemoveAttributionChangedHandler(engine::EventToken token) override { _attributionChanged.Remove(token); }
    std::shared_ptr<const AttributionData> Attribution() override { return std::make_shared<AttributionData>(); }
    void Initialize() override {}
    engine::Task<std::string> GetId() override { return engine::Task<std::string>::FromResult(Id); }

private:
    engine::Event<const std::shared_ptr<const AttributionData>&> _attributionChanged;
};

}  // namespace bfn
