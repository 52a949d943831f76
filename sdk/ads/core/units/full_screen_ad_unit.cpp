/*
 * Carries one full-screen ad from request to close. Request fixes the id, floor, counters and
 * start time, then hands over to the derived class's step. The provider's answers come back as
 * events that other units of the kind may hear too, so each handler first compares the ad unit id.
 * A matching event updates the state where needed, reports to analytics where the step has an
 * event name, and is then raised again as the unit's own event. State changes come before the
 * raise, so a handler that reads the unit sees the new values.
 */
#include "sdk/ads/core/units/full_screen_ad_unit.h"

#include "sdk/ads/core/ad_stats.h"
#include "sdk/ads/core/selection/cpm_floor_provider.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"
#include "sdk/ads/providers/signals/publisher_signals.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

// Info() may give no handler, and the message is then dropped. The text has already been put
// together by that time, so logging costs the same either way.
void LogInfo(const std::string& message) {
    if (const ILogHandler* info = Log::Logger()->Info()) info->Log(message);
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Members are initialised in the order of their declaration: settings is filled before adUnitId
// reads it, and adUnitId before adInfo is made from it. Null settings give an empty id and a unit
// that is not configured.
FullScreenAdUnit::FullScreenAdUnit(const Kind& unitKind, AdProvider& adProvider, AnalyticsHelper& helper,
                                   AdStats& adStats, std::string unitTag, std::shared_ptr<IAdUnitSettings> unitSettings,
                                   PublisherSignals* signals)
    : provider(adProvider),
      kind(unitKind),
      analyticsHelper(helper),
      publisherSignals(signals),
      stats(adStats),
      tag(std::move(unitTag)),
      settings(std::move(unitSettings)),
      mediation(adProvider.Name()),
      adUnitId(settings ? settings->AdUnitId() : std::string()),
      adInfo(bfn::AdInfo::Empty(adUnitId)) {}

FullScreenAdUnit::~FullScreenAdUnit() = default;

void FullScreenAdUnit::Attach(engine::Event<const bfn::AdInfo&>& loaded, engine::Event<const ErrorInfo&>& failedToLoad,
                              engine::Event<const std::string&>& expired, engine::Event<const bfn::AdInfo&>& shown,
                              engine::Event<const bfn::AdInfo&>& clicked, engine::Event<const bfn::AdInfo&>& hidden,
                              engine::Event<const ErrorInfo&>& failedToDisplay) {
    // The handles are stored in the order of the parameters. The handlers capture this, so the
    // subscriptions must end before the unit does.
    subscriptions[0] = loaded.Add([this](const bfn::AdInfo& info) { OnProviderLoaded(info); });
    subscriptions[1] = failedToLoad.Add([this](const ErrorInfo& error) { OnProviderFailedToLoad(error); });
    subscriptions[2] = expired.Add([this](const std::string& id) { OnProviderExpired(id); });
    subscriptions[3] = shown.Add([this](const bfn::AdInfo& info) { OnProviderShown(info); });
    subscriptions[4] = clicked.Add([this](const bfn::AdInfo& info) { OnProviderClicked(info); });
    subscriptions[5] = hidden.Add([this](const bfn::AdInfo& info) { OnProviderHidden(info); });
    subscriptions[6] = failedToDisplay.Add([this](const ErrorInfo& error) { OnProviderFailedToDisplay(error); });
}

bool FullScreenAdUnit::IsConfigured() const { return settings && !settings->AdUnitId().empty(); }

std::string FullScreenAdUnit::ToString() const {
    return "(" + mediation + ",\"" + adUnitId + "\"," + kind.label + ")";
}

void FullScreenAdUnit::Request(int retryCount) {
    LogInfo(std::string("[BFNSDK][Ads] Request ") + kind.logName + " " + ToString());
    // The unit holds one ad at a time. A request during a load, or with an ad ready, changes
    // nothing: no count, no funnel id, no analytics event.
    if (!IsConfigured() || isLoading || isLoaded) {
        LogInfo(std::string("[BFNSDK][Ads] Request ") + kind.logName + " skipped: configured=" +
                TrueFalse(IsConfigured()) + " loading=" + TrueFalse(isLoading) + " loaded=" + TrueFalse(isLoaded));
        return;
    }
    // A new show count reaches the networks with the next request.
    if (publisherSignals) publisherSignals->SetSignals();
    // The kind's member pointer picks the counter in the shared stats. A counter at 4 becomes 5,
    // and 5 is what this request and its later events report.
    requestCount = ++(stats.*kind.requestCounter);
    funnelId = stats.NextFunnelId();
    // Read again in case the settings now give another id than at construction. From here on,
    // events for the former id no longer match this unit.
    adUnitId = settings->AdUnitId();
    // Without a floor provider the floor is -1, and that value goes to both analytics and the
    // provider.
    cpmFloor = cpmFloorProvider ? cpmFloorProvider->CpmFloor() : -1.0f;
    auto payload = std::make_shared<AnalyticsDictionary>();
    payload->Set("count", requestCount);
    payload->Set("retry_count", static_cast<std::int32_t>(retryCount));
    payload->Set("cpm_floor", cpmFloor);
    Send(kind.requestEvent, payload);
    requestStartedTime = engine::DateTime::UtcNow();
    // While the provider is not initialized the request is counted and reported but isLoading
    // stays false, so a later Request is not skipped.
    if (provider.Initialized() && !adUnitId.empty()) {
        // Set before the call: if the provider answers within it, the handler clears the flag and
        // nothing sets it again afterwards.
        isLoading = true;
        RequestStep(adUnitId, cpmFloor, settings);
    }
}

void FullScreenAdUnit::Show(ShowCallback callback) {
    // The slot and the selectors stop counting the unit at once.
    isLoaded = false;
    // adInfo is kept here, so AdInfo() still describes the ad on screen although IsLoaded() is
    // already false. The hidden or failed-to-display event empties it.
    ShowStep(std::move(callback));
}

void FullScreenAdUnit::Destroy() {
    OnLoaded.Clear();
    OnFailedToLoad.Clear();
    OnShown.Clear();
    OnClicked.Clear();
    OnHidden.Clear();
    OnFailedToDisplay.Clear();
    OnExpired.Clear();
    // The unit's own handlers are gone by now; this cuts the other side, the provider's calls into
    // this object.
    for (engine::Subscription& subscription : subscriptions) subscription.Reset();
}

double FullScreenAdUnit::MillisecondsSinceRequest() const {
    const auto elapsed = engine::DateTime::UtcNow() - requestStartedTime;
    // The cast comes before the division, so fractions of a millisecond are kept.
    return static_cast<double>(elapsed.count()) / engine::DateTime::TicksPerMillisecond;
}

// The payload is changed in place and must not be null. The keys are read from the current state,
// so call it while that state still describes the step.
void FullScreenAdUnit::Send(const std::string& eventName, AdsPayload payload) {
    payload->Set("adunit", adUnitId);
    payload->Set("adunit_tag", tag);
    payload->Set("mediation", mediation);
    payload->Set("ad_slot_id", adSlotId);
    payload->Set("funnel_id", funnelId);
    // The key is sent even without a request slot id, with an empty text.
    payload->Set("request_slot_id", requestSlotId ? requestSlotId->Get() : std::string());
    analyticsHelper.LogEvent(eventName, std::move(payload));
}

void FullScreenAdUnit::OnProviderLoaded(const bfn::AdInfo& info) {
    if (info.AdUnitId != adUnitId) return;
    adInfo = info;
    isLoading = false;
    isLoaded = true;
    LogInfo(std::string("[BFNSDK][Ads] Loaded ") + kind.logName + " " + ToString());
    auto payload = std::make_shared<AnalyticsDictionary>();
    payload->Set("count", requestCount);
    payload->Set("time", MillisecondsSinceRequest());
    payload->Set("adunit_tag", tag);
    payload->Set("cpm_floor", cpmFloor);
    AnalyticsHelper::SetAdInfoAnalyticsPayload(payload, adInfo);
    Send(kind.successEvent, payload);
    OnLoaded.Raise(*this, adInfo);
}

void FullScreenAdUnit::OnProviderFailedToLoad(const ErrorInfo& error) {
    if (error.AdUnit != adUnitId) return;
    isLoading = false;
    isLoaded = false;
    // Drops any earlier ad's data, so ranking cannot go on using its revenue.
    adInfo = bfn::AdInfo::Empty(adUnitId);
    LogInfo(std::string("[BFNSDK][Ads] Failed to load ") + kind.logName + " " + ToString());
    auto payload = std::make_shared<AnalyticsDictionary>();
    payload->Set("count", requestCount);
    payload->Set("time", MillisecondsSinceRequest());
    payload->Set("cpm_floor", cpmFloor);
    payload->Set("error", error.Message);
    // Sent only for a kind that asks for it, and only when the error holds an id that is not
    // empty.
    if (kind.failureCarriesAuctionId && error.AuctionId && !error.AuctionId->empty())
        payload->Set("auction_id", *error.AuctionId);
    Send(kind.failedEvent, payload);
    OnFailedToLoad.Raise(*this, error);
}

void FullScreenAdUnit::OnProviderExpired(const std::string& id) {
    if (id != adUnitId) return;
    LogInfo(std::string("[BFNSDK][Ads] Expired ") + kind.logName + " " + ToString());
    auto payload = std::make_shared<AnalyticsDictionary>();
    // Must be read before adInfo is emptied below, or the name of the network that filled the ad
    // would be lost.
    payload->Set("network", adInfo.NetworkName);
    Send(kind.expiredEvent, payload);
    adInfo = bfn::AdInfo::Empty(adUnitId);
    OnExpired.Raise(*this);
}

void FullScreenAdUnit::OnProviderShown(const bfn::AdInfo& info) {
    // Showing and clicking leave the state alone; Show has already cleared isLoaded.
    if (info.AdUnitId == adUnitId) OnShown.Raise(*this, info);
}

void FullScreenAdUnit::OnProviderClicked(const bfn::AdInfo& info) {
    if (info.AdUnitId == adUnitId) OnClicked.Raise(*this, info);
}

void FullScreenAdUnit::OnProviderHidden(const bfn::AdInfo& info) {
    if (info.AdUnitId != adUnitId) return;
    adInfo = bfn::AdInfo::Empty(adUnitId);
    // Handlers get the provider's info, because the unit's own copy was emptied just above.
    OnHidden.Raise(*this, info);
}

void FullScreenAdUnit::OnProviderFailedToDisplay(const ErrorInfo& error) {
    if (error.AdUnit != adUnitId) return;
    LogInfo(std::string("[BFNSDK][Ads] Failed to display ") + kind.logName + " " + ToString());
    adInfo = bfn::AdInfo::Empty(adUnitId);
    OnFailedToDisplay.Raise(*this, error);
}

}  // namespace bfn
