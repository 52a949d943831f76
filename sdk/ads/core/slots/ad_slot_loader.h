#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/scene/routine.h"
#include "sdk/ads/core/ad_stats.h"
#include "sdk/ads/core/request_throttler.h"
#include "sdk/ads/core/slots/ad_slot_layout.h"

namespace bfn {

class AdManager;

// Keeps one slot of one ad kind filled.
class IAdSlotLoader {
public:
    virtual ~IAdSlotLoader() = default;
    virtual const std::string& Name() const = 0;
    // Raised with the loaded unit's ad.
    engine::Event<const AdInfo&> OnLoaded;
    virtual void Load() = 0;
    virtual std::int32_t RetryCount() const = 0;
    virtual void ResetRequestLimit() = 0;
    virtual const std::shared_ptr<IAdSlotLayout>& AdSlotLayout() const = 0;
    virtual const std::shared_ptr<IRequestThrottler>& RequestThrottler() const = 0;
    virtual void SetRequestThrottler(std::shared_ptr<IRequestThrottler> throttler) = 0;
};

// Walks the slot's units as a waterfall: one unit requests at a time, a
// failure moves on to the next, a unit past its failure limit is skipped,
// and a pass that reaches the end waits a growing back-off (real time) and
// starts again from the top. Main thread only.
class AdSlotLoader final : public IAdSlotLoader {
public:
    // `kindLabel` is "int" or "rv", as log lines show the slot.
    AdSlotLoader(AdManager& adManager, std::string name, std::string kindLabel, std::shared_ptr<IAdSlotLayout> layout);
    ~AdSlotLoader() override;

    const std::string& Name() const override { return name; }
    void Load() override;
    std::int32_t RetryCount() const override { return retryCount; }
    void ResetRequestLimit() override;
    const std::shared_ptr<IAdSlotLayout>& AdSlotLayout() const override { return layout; }
    const std::shared_ptr<IRequestThrottler>& RequestThrottler() const override { return throttler; }
    void SetRequestThrottler(std::shared_ptr<IRequestThrottler> value) override { throttler = std::move(value); }

    bool IsLoading() const;
    bool IsLoaded() const;
    const std::string& RequestSlotIdText() const { return requestSlotId->Get(); }
    bool RetryPending() const { return retryPending; }

private:
    void ReloadAdUnits();
    bool HitRequestLimit(const IAdUnit& unit) const;
    std::int32_t FailureCount(const IAdUnit& unit) const;
    void StartRetryTimer();
    engine::Routine RetryAfter(float seconds);
    void OnUnitLoaded(IAdUnit& unit, const AdInfo& info);
    void OnUnitFailedToLoad(IAdUnit& unit);

    AdManager& adManager;
    std::string name;
    std::string kindLabel;
    std::shared_ptr<IAdSlotLayout> layout;
    AdUnitList units;
    std::map<std::string, std::int32_t> failureCounts;
    std::shared_ptr<AdStats::RequestSlotId> requestSlotId;
    std::shared_ptr<IRequestThrottler> throttler;
    int position = -1;
    std::int32_t retryCount = 0;
    bool retryPending = false;
    std::map<const IAdUnit*, std::array<engine::Subscription, 5>> unitHandlers;
    // Cleared when the loader goes, so a retry routine left behind does nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace bfn
