/*
 * Splits a full-screen unit into shared work and three steps that a derived class supplies.
 * Request and Show update the common state and then call RequestStep and ShowStep, while
 * CheckIfExpired goes straight to its step. A derived constructor passes in a Kind and then calls
 * Attach, after which the private handlers keep the state in line with the provider's events. The
 * provider, helper, stats and kind are held by reference, so they must outlive the unit.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/subscription.h"
#include "sdk/ads/core/ad_provider.h"
#include "sdk/ads/core/analytics_helper.h"
#include "sdk/ads/core/units/ad_unit.h"

namespace bfn {

class AdStats;
class PublisherSignals;

// What the interstitial and the rewarded unit share: the per-unit state
// over a provider's broadcast events, the request and the analytics of
// each step. The kind fixes the provider events, the texts and the
// counters.
class FullScreenAdUnit : public IAdUnit {
public:
    // Filled by position, so the order of the fields matters: several neighbours are plain texts,
    // and swapping two would still compile.
    struct Kind {
        const char* label;  // "int" or "rv", in the text form
        const char* analyticsType;
        const char* logName;  // "interstitial" or "rewarded video"
        const char* requestEvent;
        const char* successEvent;
        const char* failedEvent;
        const char* expiredEvent;
        // When true, a failed load also reports the error's auction id, if it has one.
        bool failureCarriesAuctionId;
        // Names a counter inside AdStats, not a value, so units of one kind that share an AdStats
        // count together.
        std::int32_t AdStats::*requestCounter;
    };

    ~FullScreenAdUnit() override;

    const std::shared_ptr<IAdUnitSettings>& Settings() const override { return settings; }
    bool IsConfigured() const override;
    bool IsLoading() const override { return isLoading; }
    bool IsLoaded() const override { return isLoaded; }
    // Changes the flag only; adInfo and isLoading stay as they are.
    void SetIsLoaded(bool loaded) override { isLoaded = loaded; }
    const std::string& Tag() const override { return tag; }
    const std::string& AdUnitId() const override { return adUnitId; }
    // The bfn:: prefix is needed on the type: inside the class the plain name AdInfo finds this
    // method. The same holds for CpmFloorProvider below.
    const bfn::AdInfo& AdInfo() const override { return adInfo; }
    // For a provider whose units start loaded, with no request behind them.
    void SetAdInfo(bfn::AdInfo info) { adInfo = std::move(info); }
    const std::string& Mediation() const override { return mediation; }
    std::string AnalyticsType() const override { return kind.analyticsType; }
    float CpmFloor() const override { return cpmFloor; }
    const std::shared_ptr<bfn::CpmFloorProvider>& CpmFloorProvider() const override { return cpmFloorProvider; }
    void SetCpmFloorProvider(std::shared_ptr<bfn::CpmFloorProvider> provider) override {
        // The parameter hides the member called provider here, so this moves the floor provider
        // and leaves the ad provider alone.
        cpmFloorProvider = std::move(provider);
    }
    std::int32_t FunnelId() const override { return funnelId; }
    // Lasts until the next request that is not skipped, which takes a new id from the stats.
    void SetFunnelId(std::int32_t id) override { funnelId = id; }
    const std::string& AdSlotId() const override { return adSlotId; }
    void SetAdSlotId(std::string id) override { adSlotId = std::move(id); }
    const std::shared_ptr<AdStats::RequestSlotId>& RequestSlotId() const override { return requestSlotId; }
    void SetRequestSlotId(std::shared_ptr<AdStats::RequestSlotId> id) override { requestSlotId = std::move(id); }
    // Keeps its default value until a request has passed the checks in Request.
    const engine::DateTime& RequestStartedTime() const override { return requestStartedTime; }
    void Request(int retryCount) override;
    void CheckIfExpired() override { CheckIfExpiredStep(); }
    void Show(ShowCallback callback) override;
    void Destroy() override;
    std::string ToString() const override;

protected:
    // The publisher signals, when given, are sent again before each request.
    FullScreenAdUnit(const Kind& kind, AdProvider& provider, AnalyticsHelper& analyticsHelper, AdStats& stats,
                     std::string tag, std::shared_ptr<IAdUnitSettings> settings,
                     PublisherSignals* publisherSignals = nullptr);

    // Attaches the unit to the provider's events of its kind.
    void Attach(engine::Event<const bfn::AdInfo&>& loaded, engine::Event<const ErrorInfo&>& failedToLoad,
                engine::Event<const std::string&>& expired, engine::Event<const bfn::AdInfo&>& shown,
                engine::Event<const bfn::AdInfo&>& clicked, engine::Event<const bfn::AdInfo&>& hidden,
                engine::Event<const ErrorInfo&>& failedToDisplay);

    // Called with isLoading already true. The outcome is expected through the attached events,
    // since the step returns nothing.
    virtual void RequestStep(const std::string& id, float floor, std::shared_ptr<IAdUnitSettings> unitSettings) = 0;
    virtual void CheckIfExpiredStep() = 0;
    // Called with isLoaded already false; the callback may be empty, so test it before calling.
    virtual void ShowStep(ShowCallback callback) = 0;

    AdProvider& provider;

private:
    void OnProviderLoaded(const bfn::AdInfo& info);
    void OnProviderFailedToLoad(const ErrorInfo& error);
    void OnProviderExpired(const std::string& id);
    void OnProviderShown(const bfn::AdInfo& info);
    void OnProviderClicked(const bfn::AdInfo& info);
    void OnProviderHidden(const bfn::AdInfo& info);
    void OnProviderFailedToDisplay(const ErrorInfo& error);
    // Sets the unit's keys last and sends the event.
    void Send(const std::string& eventName, AdsPayload payload);
    // Meaningful only after a request, as it measures from requestStartedTime.
    double MillisecondsSinceRequest() const;

    // A reference, so the Kind must live as long as the unit; a temporary would leave it dangling.
    const Kind& kind;
    AnalyticsHelper& analyticsHelper;
    PublisherSignals* publisherSignals;
    AdStats& stats;
    std::string tag;
    // May be null; IsConfigured covers that case, and Request relies on it before reading the id.
    std::shared_ptr<IAdUnitSettings> settings;
    std::string mediation;
    // Declared after settings and before adInfo on purpose: the constructor builds each of the
    // three from the one before.
    std::string adUnitId;
    bfn::AdInfo adInfo;
    bool isLoading = false;
    bool isLoaded = false;
    // -1 until a request gets a floor from a floor provider.
    float cpmFloor = -1.0f;
    std::shared_ptr<bfn::CpmFloorProvider> cpmFloorProvider;
    std::int32_t funnelId = 0;
    // This unit's copy of the shared counter, taken at its request, so its later events report the
    // same number even when other units have requested since.
    std::int32_t requestCount = 0;
    std::string adSlotId;
    std::shared_ptr<AdStats::RequestSlotId> requestSlotId;
    engine::DateTime requestStartedTime;
    // One handle for each provider event in Attach; a new event there needs a larger array.
    engine::Subscription subscriptions[7];
};

}  // namespace bfn
