#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/text/date_time.h"
#include "sdk/ads/core/ad_info.h"
#include "sdk/ads/core/ad_stats.h"

namespace bfn {

class CpmFloorProvider;
class IAdUnitSettings;

// One ad unit id of one provider and one ad kind: follows the provider's
// events for its id, asks the provider to request and show, and reports each
// step to analytics. Main thread only.
class IAdUnit {
public:
    using ShowCallback = std::function<void(bool success)>;

    virtual ~IAdUnit() = default;

    engine::Event<IAdUnit&, const bfn::AdInfo&> OnLoaded;
    engine::Event<IAdUnit&, const ErrorInfo&> OnFailedToLoad;
    engine::Event<IAdUnit&, const bfn::AdInfo&> OnShown;
    engine::Event<IAdUnit&, const bfn::AdInfo&> OnClicked;
    engine::Event<IAdUnit&, const bfn::AdInfo&> OnHidden;
    engine::Event<IAdUnit&, const ErrorInfo&> OnFailedToDisplay;
    engine::Event<IAdUnit&> OnExpired;

    virtual const std::shared_ptr<IAdUnitSettings>& Settings() const = 0;
    virtual bool IsConfigured() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsLoaded() const = 0;
    // Providers clear it when they find the loaded ad gone.
    virtual void SetIsLoaded(bool loaded) = 0;
    virtual const std::string& Tag() const = 0;
    virtual const std::string& AdUnitId() const = 0;
    // The loaded ad, else the empty stand-in of this id.
    virtual const bfn::AdInfo& AdInfo() const = 0;
    virtual double RankingRevenue() const = 0;
    virtual std::string RankingRevenueDescription() const = 0;
    virtual const std::string& Mediation() const = 0;
    // "interstitial" or "rewarded".
    virtual std::string AnalyticsType() const = 0;
    virtual float CpmFloor() const = 0;
    virtual const std::shared_ptr<bfn::CpmFloorProvider>& CpmFloorProvider() const = 0;
    virtual void SetCpmFloorProvider(std::shared_ptr<bfn::CpmFloorProvider> provider) = 0;
    virtual std::int32_t FunnelId() const = 0;
    virtual void SetFunnelId(std::int32_t funnelId) = 0;
    virtual const std::string& AdSlotId() const = 0;
    virtual void SetAdSlotId(std::string adSlotId) = 0;
    virtual const std::shared_ptr<AdStats::RequestSlotId>& RequestSlotId() const = 0;
    virtual void SetRequestSlotId(std::shared_ptr<AdStats::RequestSlotId> requestSlotId) = 0;
    virtual const engine::DateTime& RequestStartedTime() const = 0;
    virtual void Request(int retryCount) = 0;
    virtual void CheckIfExpired() = 0;
    virtual void Show(ShowCallback callback) = 0;
    // Drops every handler and leaves the provider's events; unused after.
    virtual void Destroy() = 0;
    // "(<mediation>,\"<id>\",<kind>)", as log lines show a unit.
    virtual std::string ToString() const = 0;
};

}  // namespace bfn
