// The show flow of the ad manager: from a placement's request to the end
// of the show, with its events and analytics.
#include <exception>
#include <string>
#include <utility>

#include "engine/math/decimal.h"
#include "engine/text/date_time.h"
#include "engine/text/invariant_text.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/analytic_events.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

// Info() gives null when there is no info handler, and the message is then dropped. Callers build
// the text before that check, so it costs the same either way.
void LogInfo(const std::string& message) {
    if (const ILogHandler* info = Log::Logger()->Info()) info->Log(message);
}

void LogWarning(const std::string& message) {
    if (const ILogHandler* warning = Log::Logger()->Warning()) warning->Log(message);
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Turns a refusal into one return statement: a warning with the reason for the log, a failed
// result for the caller. It raises no show event and changes no state, so it is for exits before
// isShowingAd is set.
AdShowResult FailInterstitial(const std::string& reason) {
    LogWarning("[BFNSDK][Ads] ShowInterstitial failed. Reason: " + reason);
    return AdShowResult::Fail();
}

AdShowResult FailRewarded(const std::string& reason) {
    LogWarning("[BFNSDK][Ads] ShowRewardedVideo failed. Reason: " + reason);
    return AdShowResult::Fail();
}

// The show flow sets funnel_id before it checks the unit, so a null unit must give an empty value
// here instead of being dereferenced.
AnalyticsValue FunnelIdOf(const std::shared_ptr<IAdUnit>& unit) {
    return unit ? AnalyticsValue(unit->FunnelId()) : AnalyticsValue();
}

// The tick count becomes a double before the division, so part milliseconds are kept: ticks worth
// 2.5 ms give 2.5, not 2.
double MillisecondsSince(const engine::DateTime& start) {
    return static_cast<double>((engine::DateTime::UtcNow() - start).count()) / engine::DateTime::TicksPerMillisecond;
}

}  // namespace

// Placement, units and analytics map were fixed when the wrapper was made, and the pacing check
// ran then too. Show goes straight to the internal flow, which checks again that the unit is
// loaded.
AdShowResult DelayedInterstitialWrapper::Show() { return adManager.ShowInterstitialInternal(adData); }
AdShowResult DelayedRewardedWrapper::Show() { return adManager.ShowRewardedVideoInternal(adData); }

// Returns a pointer to the list that the selector hands out by reference, or null before init or
// without a selector. Callers copy the list at once and do not keep the pointer. The params map is
// the one that later travels in AdData, so anything a selector writes into it reaches the show's
// events.
const AdUnitList* AdManager::SelectAdUnit(IAdUnitSelector* selector, const char* kindName, const AdsPayload& params,
                                          bool printLogs) {
    if (!initialized || !selector) return nullptr;
    if (printLogs) LogInfo(std::string("[BFNSDK][Ads] Selecting ") + kindName + " adunit");
    const AdUnitList& units = selector->Select(params);
    if (printLogs) {
        bool first = true;
        for (const auto& unit : units) {
            // The list is in the selector's order and the first unit is the one chosen, so it gets
            // the ">" mark; the others get a space to keep the lines aligned.
            const std::string marker = first ? ">" : " ";
            first = false;
            if (unit->IsLoaded()) {
                LogInfo("[BFNSDK][Ads] " + marker + " \"" + unit->AdSlotId() + "\" - " + unit->ToString() + " " +
                        unit->RankingRevenueDescription() + " -> " + engine::FormatInvariant(unit->RankingRevenue()));
            } else {
                LogInfo("[BFNSDK][Ads] " + marker + " \"" + unit->AdSlotId() + "\" - " + unit->ToString() +
                        " Not Loaded");
            }
        }
    }
    return &units;
}

const AdUnitList* AdManager::SelectInterstitialAdUnit(const AdsPayload& customAnalyticsParams, bool printLogs) {
    return SelectAdUnit(interstitialSelector.get(), "interstitial", customAnalyticsParams, printLogs);
}

const AdUnitList* AdManager::SelectRewardedVideoAdUnit(const AdsPayload& customAnalyticsParams, bool printLogs) {
    return SelectAdUnit(rewardedVideoSelector.get(), "rewarded", customAnalyticsParams, printLogs);
}

// Gives each request a fresh analytics map and its own copy of the unit list. The result is not
// null even when selection gives nothing: the list is then empty, and the show flow reports the
// missing ad.
std::shared_ptr<AdData> AdManager::CreateInterstitialAdData(const std::string& placement) {
    LogInfo("[BFNSDK][Ads] ShowInterstitial(" + placement + ")");
    auto params = std::make_shared<AnalyticsDictionary>();
    const AdUnitList* units = SelectInterstitialAdUnit(params, true);
    return CreateAdData(placement, units ? *units : AdUnitList{}, params);
}

std::shared_ptr<AdData> AdManager::CreateRewardedAdData(const std::string& placement) {
    LogInfo("[BFNSDK][Ads] ShowRewardedVideo(" + placement + ")");
    auto params = std::make_shared<AnalyticsDictionary>();
    const AdUnitList* units = SelectRewardedVideoAdUnit(params, true);
    return CreateAdData(placement, units ? *units : AdUnitList{}, params);
}

// adUnits is taken by value, so expiry work that changes a selector's list leaves this request's
// list as it is. The ads list and the task source stay unset: the first show fills them, and a
// back-to-back show hands them on.
std::shared_ptr<AdData> AdManager::CreateAdData(const std::string& placement, AdUnitList adUnits,
                                                CustomAnalyticsParams customAnalyticsParams) {
    // After the selection: the chosen first unit may turn out expired here.
    CheckExpiredAds();
    auto adData = std::make_shared<AdData>();
    adData->Placement = placement;
    adData->CustomAnalyticsParams = std::move(customAnalyticsParams);
    adData->AdUnits = std::move(adUnits);
    return adData;
}

// Pacing applies to interstitials; the rewarded paths do not call this. The unit passed on may be
// null when selection found nothing.
bool AdManager::ShouldShowAd(const AdData& adData) {
    return interstitialController->ShouldShowForPlacement(adData.Placement, adData.AdUnit());
}

// Gives -1 when there is no config, no placement table or no entry for the placement. That turns
// pairs off, because a pair starts at exactly 0 and the countdown stops changing values at or
// below 0.
int AdManager::ImpressionsBeforeBackToBackForPlacement(const std::string& placement) const {
    const auto& config = adsConfigManager->Config();
    if (!config || !config->Placements) return -1;
    const auto it = config->Placements->find(placement);
    return it == config->Placements->end() ? -1 : it->second.BackToBackFrequency;
}

AdShowResult AdManager::ShowInterstitial(const std::string& placement) { return ShowInterstitial(placement, nullptr); }

AdShowResult AdManager::ShowInterstitial(const std::string& placement, const std::shared_ptr<IAdUnit>& overrideAdUnit) {
    std::shared_ptr<AdData> adData = CreateInterstitialAdData(placement);
    // Both refusals come before ShowInterstitialInternal, so they do not raise the show count or
    // send an ad-call event; they leave a warning in the log. Selection and the expiry check have
    // already run by then.
    if (isShowingAd) return FailInterstitial("Already showing an ad");
    if (!ShouldShowAd(*adData)) return FailInterstitial("ShouldShowForPlacement returned false");
    // The override replaces the whole list but keeps the request's analytics map. With one unit in
    // the list the size test for a pair fails, so an override is shown alone even when the counter
    // is 0.
    if (overrideAdUnit) adData = CreateAdData(adData->Placement, {overrideAdUnit}, adData->CustomAnalyticsParams);
    return ShowInterstitialInternal(adData);
}

AdShowResult AdManager::ShowRewardedVideo(const std::string& placement) { return ShowRewardedVideo(placement, nullptr); }

AdShowResult AdManager::ShowRewardedVideo(const std::string& placement, const std::shared_ptr<IAdUnit>& overrideAdUnit) {
    std::shared_ptr<AdData> adData = CreateRewardedAdData(placement);
    if (isShowingAd) return FailRewarded("Already showing an ad");
    // Same swap as for interstitials: the list becomes the one override unit, while the map filled
    // during selection is kept.
    if (overrideAdUnit) adData = CreateAdData(adData->Placement, {overrideAdUnit}, adData->CustomAnalyticsParams);
    return ShowRewardedVideoInternal(adData);
}

std::shared_ptr<IDelayedAdWrapper> AdManager::TryGetDelayedInterstitialWrapper(const std::string& placement) {
    std::shared_ptr<AdData> adData = CreateInterstitialAdData(placement);
    // Pacing and availability are judged now, not when the wrapper is shown. The wrapper calls
    // back into this manager, so the manager must outlive it.
    if (!ShouldShowAd(*adData) || !HasCachedInterstitial()) return nullptr;
    return std::make_shared<DelayedInterstitialWrapper>(*this, std::move(adData));
}

std::shared_ptr<IDelayedAdWrapper> AdManager::TryGetDelayedRewardedWrapper(const std::string& placement) {
    std::shared_ptr<AdData> adData = CreateRewardedAdData(placement);
    // A loaded ad is the one condition here, as rewarded placements have no pacing check in this
    // flow.
    if (!HasCachedRewardedVideo()) return nullptr;
    return std::make_shared<DelayedRewardedWrapper>(*this, std::move(adData));
}

// The show's map keeps changing after an event is logged: impression fields, "time" and "error"
// are added later. Each event therefore gets its own copy, and a null map gives an empty one.
AdsPayload AdManager::Snapshot(const AdsPayload& params) {
    return params ? std::make_shared<AnalyticsDictionary>(*params) : std::make_shared<AnalyticsDictionary>();
}

AdsPayload AdManager::CachedAdUnitsPayload(int count, const AdData& adData, const std::shared_ptr<IAdUnit>& unit) {
    auto payload = std::make_shared<AnalyticsDictionary>();
    payload->Set("count", static_cast<std::int32_t>(count));
    payload->Set("funnel_id", FunnelIdOf(unit));
    // The analytics value model has maps but no lists: the list is a map
    // keyed by each unit's place in it.
    AnalyticsDictionary cached;
    // Moves on for loaded units alone, so the keys have no gaps: if the second of three units is
    // not loaded, the other two get "0" and "1".
    int index = 0;
    for (const auto& candidate : adData.AdUnits) {
        if (!candidate || !candidate->IsLoaded()) continue;
        AnalyticsDictionary entry;
        entry.Set("adunit", candidate->AdInfo().AdUnitId);
        entry.Set("ad_slot_id", candidate->AdSlotId());
        entry.Set("network", candidate->AdInfo().NetworkName);
        entry.Set("revenue", engine::Decimal::FromDouble(candidate->AdInfo().Revenue));
        entry.Set("ranking_revenue", candidate->RankingRevenue());
        cached.Set(std::to_string(index++), AnalyticsContentData(std::move(entry)));
    }
    payload->Set("cached_adunits", AnalyticsContentData(std::move(cached)));
    return payload;
}

// Clears the handles kept from this unit's earlier show before adding four new ones, so the map
// holds a single set for each unit. The lambdas capture this and pick the handlers by ad kind.
void AdManager::AttachShowHandlers(const std::shared_ptr<IAdUnit>& unit, bool rewarded) {
    std::vector<engine::Subscription>& handlers = showHandlers[unit.get()];
    handlers.clear();
    IAdUnit* target = unit.get();
    if (rewarded) {
        handlers.emplace_back(target->OnShown.Add([this](IAdUnit& u, const AdInfo& i) { AdProvider_RewardedAdShown(u, i); }));
        handlers.emplace_back(
            target->OnClicked.Add([this](IAdUnit& u, const AdInfo& i) { AdProvider_RewardedAdClicked(u, i); }));
        handlers.emplace_back(
            target->OnHidden.Add([this](IAdUnit& u, const AdInfo& i) { AdProvider_RewardedAdHidden(u, i); }));
        handlers.emplace_back(target->OnFailedToDisplay.Add(
            [this](IAdUnit& u, const ErrorInfo& e) { AdProvider_RewardedAdFailedToDisplay(u, e); }));
    } else {
        handlers.emplace_back(
            target->OnShown.Add([this](IAdUnit& u, const AdInfo& i) { AdProvider_InterstitialAdShown(u, i); }));
        handlers.emplace_back(
            target->OnClicked.Add([this](IAdUnit& u, const AdInfo& i) { AdProvider_InterstitialAdClicked(u, i); }));
        handlers.emplace_back(
            target->OnHidden.Add([this](IAdUnit& u, const AdInfo& i) { AdProvider_InterstitialAdHidden(u, i); }));
        handlers.emplace_back(target->OnFailedToDisplay.Add(
            [this](IAdUnit& u, const ErrorInfo& e) { AdProvider_InterstitialAdFailedToDisplay(u, e); }));
    }
}

// Direct calls, delayed wrappers and the second ad of a pair all come through here. The call is
// counted and logged first, then the failure exits run, then listeners and state, and unit->Show
// comes last. The returned task is still open unless the unit finished inside Show; the finish
// callbacks complete it.
AdShowResult AdManager::ShowInterstitialInternal(const std::shared_ptr<AdData>& adData) {
    if (!adData) return FailInterstitial("No ad to show");
    const std::shared_ptr<IAdUnit> unit = adData->AdUnit();
    // Counts attempts, including those that fail below, while InterstitialShowSuccessCount rises
    // only after the checks. Three calls of which one finds no loaded ad give 3 and 2.
    const int count = ++stats.InterstitialShowCount;
    // The request's own map takes the show's fields (swap_reason stays).
    if (!adData->CustomAnalyticsParams) adData->CustomAnalyticsParams = std::make_shared<AnalyticsDictionary>();
    // The member shares the request's map, so the unit handlers that run later add to the same
    // fields. The next show points it at another map.
    InterstitialCustomAnalyticsParams = adData->CustomAnalyticsParams;
    InterstitialCustomAnalyticsParams->Set("count", static_cast<std::int32_t>(count));
    InterstitialCustomAnalyticsParams->Set("placement", adData->Placement);
    InterstitialCustomAnalyticsParams->Set("funnel_id", FunnelIdOf(unit));
    LogEvent(AnalyticEvents::AdCallInterstitial, Snapshot(InterstitialCustomAnalyticsParams));

    if (!initialized) {
        LogEvent(AnalyticEvents::AdCallFailNotInitializedInterstitial, Snapshot(InterstitialCustomAnalyticsParams));
        return FailInterstitial("Not initialized");
    }
    // A null unit and an idle unit both count as no ad; a unit still loading gets its own event.
    // Either way a load is requested, so that a later call has a chance to succeed.
    if (!unit || !unit->IsLoaded()) {
        LogEvent(unit && unit->IsLoading() ? AnalyticEvents::AdCallFailStillLoadingInterstitial
                                           : AnalyticEvents::AdCallFailNoAdToShowInterstitial,
                 Snapshot(InterstitialCustomAnalyticsParams));
        RequestInterstitial();
        return FailInterstitial("No ad to show");
    }

    // A copy, so the result, the crash metadata and the ads list describe this ad even if the
    // unit's info changes later.
    const AdInfo adInfo = unit->AdInfo();
    // Raised once for each ad that starts, so twice for a full pair, whereas the matching WasShown
    // events are raised once, at the end of the pair.
    AdWillBeShown.Raise(AdWillBeShownEventArgs{adData->Placement});
    InterstitialWillBeShown.Raise(AdWillBeShownEventArgs{adData->Placement});
    AnalyticsHelper::SetAdUnitAnalyticsPayload(InterstitialCustomAnalyticsParams, *unit);
    LogEvent(AnalyticEvents::AdCachedInterstitial, CachedAdUnitsPayload(count, *adData, unit));
    LogEvent(AnalyticEvents::AdCallSuccessInterstitial, Snapshot(InterstitialCustomAnalyticsParams));
    proxy->SetCrashMetadata("ad_type", "interstitial");
    proxy->SetCrashMetadata("interstitial_ts", TimestampForCrashMetadata());
    proxy->SetCrashMetadata("network", adInfo.NetworkName);
    proxy->SetCrashMetadata("creative_id", adInfo.CreativeId);
    InterstitialShownTime = engine::DateTime::UtcNow();
    ++stats.InterstitialShowSuccessCount;
    // Set before unit->Show, because a finish callback that runs inside Show clears it; setting it
    // afterwards would leave the manager marked as showing.
    isShowingAd = true;
    // The second ad of a pair arrives with the first one's source and keeps it. The pair relies on
    // both copies completing the task that the first caller already holds.
    if (!adData->tcs) adData->tcs.emplace();
    adData->ads.push_back(adInfo);
    // Attached before Show, so an event the unit raises from inside Show is not missed.
    AttachShowHandlers(unit, false);

    // Seeds the countdown from the config when the placement has no entry yet; after that the
    // running value is used, not the config.
    if (impressionsBeforeBackToBack.find(adData->Placement) == impressionsBeforeBackToBack.end())
        impressionsBeforeBackToBack[adData->Placement] = ImpressionsBeforeBackToBackForPlacement(adData->Placement);
    const int entry = impressionsBeforeBackToBack[adData->Placement];
    LogInfo("[BFNSDK][Ads] Back to back interstitial counter is " + std::to_string(entry));
    LogInfo("[BFNSDK][Ads] Show adunit " + unit->ToString());
    // With BackToBackFrequency 2 the counter reads 2, then 1, then 0, so two single shows come
    // before a pair. If it reaches 0 with fewer than two units, it stays there until a show has a
    // second one.
    const bool backToBack = adData->AdUnits.size() >= 2 && entry == 0;
    adsConfigManager->InterstitialWillBeShown(unit, adData->Placement);

    // Filled before Show, so a callback that runs at once cannot alter it. For the first ad of a
    // pair Ads holds that ad alone; the WasShown events carry both.
    AdShowResult result;
    result.WasShown = true;
    result.AdInfo = adInfo;
    result.Ads = adData->ads;
    result.Task = adData->tcs->GetTask();
    // The lambda holds adData, which keeps the request alive until the ad ends. The first ad of a
    // pair ignores the shown flag and goes on to the second.
    if (backToBack) unit->Show([this, adData](bool) { OnFirstOfBackToBackFinished(adData); });
    else unit->Show([this, adData](bool shown) { OnInterstitialFinished(adData, shown); });
    return result;
}

// Starts the second ad without raising WasShown or clearing isShowingAd, so other direct show
// requests are still refused between the two. The pacing check is not asked again.
void AdManager::OnFirstOfBackToBackFinished(const std::shared_ptr<AdData>& adData) {
    LogInfo("[BFNSDK][Ads] Only first interstitial finished");
    int next = ImpressionsBeforeBackToBackForPlacement(adData->Placement);
    // The extra one is used up when the second ad finishes: frequency 2 is stored as 3 and ends at
    // 2. With frequency 0 it also stops the second ad from reading 0 and starting another pair. A
    // negative value stays as it is, so pairs remain off.
    if (next >= 0) ++next;
    impressionsBeforeBackToBack[adData->Placement] = next;
    // Selects afresh, since the first unit has just been used, and then takes over the task source
    // and the ads so far, so the end events list both ads.
    auto second = std::make_shared<AdData>(*CreateInterstitialAdData(adData->Placement));
    second->tcs = adData->tcs;
    second->ads = adData->ads;
    const AdShowResult shown = ShowInterstitialInternal(second);
    // The second ad could not start: the pair ends as the first ad's show,
    // so nothing waits for an end that never comes.
    if (!shown.WasShown) OnInterstitialFinished(adData, true);
}

// Ends a single show or a whole pair. Listeners run while isShowingAd is still true; the flag is
// cleared before the task completes, so code that continues from the task can ask for the next ad.
// result goes to the log, and the task completes with true.
void AdManager::OnInterstitialFinished(const std::shared_ptr<AdData>& adData, bool result) {
    LogInfo(std::string("[BFNSDK][Ads] ShowInterstitial finished with result: ") + TrueFalse(result));
    auto entry = impressionsBeforeBackToBack.find(adData->Placement);
    if (entry != impressionsBeforeBackToBack.end() && entry->second > 0) --entry->second;
    const AdInfo last = adData->ads.empty() ? AdInfo() : adData->ads.back();
    adsConfigManager->InterstitialShown(adData->Placement, last.NetworkName);
    proxy->SetCrashMetadata("successful_creative_id", last.CreativeId);
    AdWasShown.Raise(AdWasShownEventArgs{adData->Placement, adData->ads});
    InterstitialWasShown.Raise(AdWasShownEventArgs{adData->Placement, adData->ads});
    isShowingAd = false;
    if (adData->tcs) adData->tcs->TrySetResult(true);
}

// Follows the same order as the interstitial flow, with its own counters, map and shown time, but
// without a back-to-back step: one request shows one ad.
AdShowResult AdManager::ShowRewardedVideoInternal(const std::shared_ptr<AdData>& adData) {
    if (!adData) return FailRewarded("No ad to show");
    const std::shared_ptr<IAdUnit> unit = adData->AdUnit();
    const int count = ++stats.RewardedShowCount;
    // The request's own map takes the show's fields (swap_reason stays).
    if (!adData->CustomAnalyticsParams) adData->CustomAnalyticsParams = std::make_shared<AnalyticsDictionary>();
    // Kept apart from the interstitial map, so late events of one ad kind do not write into the
    // other's fields.
    RewardedCustomAnalyticsParams = adData->CustomAnalyticsParams;
    RewardedCustomAnalyticsParams->Set("count", static_cast<std::int32_t>(count));
    RewardedCustomAnalyticsParams->Set("placement", adData->Placement);
    RewardedCustomAnalyticsParams->Set("funnel_id", FunnelIdOf(unit));
    LogEvent(AnalyticEvents::AdCallRewarded, Snapshot(RewardedCustomAnalyticsParams));

    if (!initialized) {
        LogEvent(AnalyticEvents::AdCallFailNotInitializedRewarded, Snapshot(RewardedCustomAnalyticsParams));
        return FailRewarded("Not initialized");
    }
    if (!unit || !unit->IsLoaded()) {
        LogEvent(unit && unit->IsLoading() ? AnalyticEvents::AdCallFailStillLoadingRewarded
                                           : AnalyticEvents::AdCallFailNoAdToShowRewarded,
                 Snapshot(RewardedCustomAnalyticsParams));
        RequestRewardedVideo();
        return FailRewarded("No ad to show");
    }

    const AdInfo adInfo = unit->AdInfo();
    AdWillBeShown.Raise(AdWillBeShownEventArgs{adData->Placement});
    RewardedVideoWillBeShown.Raise(AdWillBeShownEventArgs{adData->Placement});
    AnalyticsHelper::SetAdUnitAnalyticsPayload(RewardedCustomAnalyticsParams, *unit);
    LogEvent(AnalyticEvents::AdCachedRewarded, CachedAdUnitsPayload(count, *adData, unit));
    LogEvent(AnalyticEvents::AdCallSuccessRewarded, Snapshot(RewardedCustomAnalyticsParams));
    proxy->SetCrashMetadata("ad_type", "rewarded");
    proxy->SetCrashMetadata("rewarded_ts", TimestampForCrashMetadata());
    proxy->SetCrashMetadata("network", adInfo.NetworkName);
    proxy->SetCrashMetadata("creative_id", adInfo.CreativeId);
    RewardedShownTime = engine::DateTime::UtcNow();
    ++stats.RewardedShowSuccessCount;
    // As with interstitials, the flag, the task source and the handlers must be in place before
    // Show, which may call back at once.
    isShowingAd = true;
    if (!adData->tcs) adData->tcs.emplace();
    adData->ads.push_back(adInfo);
    AttachShowHandlers(unit, true);
    LogInfo("[BFNSDK][Ads] Show adunit " + unit->ToString());

    AdShowResult result;
    result.WasShown = true;
    result.AdInfo = adInfo;
    result.Ads = adData->ads;
    result.Task = adData->tcs->GetTask();
    unit->Show([this, adData](bool rewarded) { OnRewardedFinished(adData, rewarded); });
    return result;
}

// Unlike the interstitial end, the flag from the unit's Show callback becomes the task's result,
// so a caller that awaits the task learns it from there.
void AdManager::OnRewardedFinished(const std::shared_ptr<AdData>& adData, bool result) {
    LogInfo(std::string("[BFNSDK][Ads] ShowRewardedVideo finished with result: ") + TrueFalse(result));
    const AdInfo last = adData->ads.empty() ? AdInfo() : adData->ads.back();
    adsConfigManager->RewardedVideoShown(adData->Placement, last.NetworkName);
    proxy->SetCrashMetadata("successful_creative_id", last.CreativeId);
    AdWasShown.Raise(AdWasShownEventArgs{adData->Placement, adData->ads});
    RewardedVideoWasShown.Raise(AdWasShownEventArgs{adData->Placement, adData->ads});
    isShowingAd = false;
    if (adData->tcs) adData->tcs->TrySetResult(result);
}

// The ad's fields are merged into the show's map, so later click and close events carry them too.
// The impression is reported per ad kind through LogEvent and, when analytics is present, as the
// common AdImpression event.
void AdManager::AdProvider_InterstitialAdShown(IAdUnit& unit, const AdInfo& adInfo) {
    AnalyticsHelper::SetAdInfoAnalyticsPayload(InterstitialCustomAnalyticsParams, adInfo);
    LogEvent(AnalyticEvents::AdImpressionInterstitial, Snapshot(InterstitialCustomAnalyticsParams));
    ProcessAdRevenue(adInfo, unit.Mediation(), "interstitial");
    stats.SetInterstitialImpressionLifetimeCount(stats.InterstitialImpressionLifetimeCount() + 1);
    if (const std::shared_ptr<IAnalytics> analytics = proxy->Analytics())
        AnalyticsExtensions::SendAdEvent(*analytics, AnalyticEvents::AdImpression, nullptr);
}

void AdManager::AdProvider_InterstitialAdClicked(IAdUnit& /*unit*/, const AdInfo& /*adInfo*/) {
    LogEvent(AnalyticEvents::AdClickInterstitial, Snapshot(InterstitialCustomAnalyticsParams));
}

void AdManager::AdProvider_InterstitialAdHidden(IAdUnit& /*unit*/, const AdInfo& /*adInfo*/) {
    if (!InterstitialCustomAnalyticsParams) InterstitialCustomAnalyticsParams = std::make_shared<AnalyticsDictionary>();
    // Counted from just before unit->Show, so it includes any delay before the ad appears. Each ad
    // of a pair sets its own start time.
    InterstitialCustomAnalyticsParams->Set("time", MillisecondsSince(InterstitialShownTime));
    LogEvent(AnalyticEvents::AdCloseInterstitial, Snapshot(InterstitialCustomAnalyticsParams));
}

// Reports the error and nothing more: isShowingAd and the task are settled by the unit's Show
// callback, not here.
void AdManager::AdProvider_InterstitialAdFailedToDisplay(IAdUnit& /*unit*/, const ErrorInfo& error) {
    if (!InterstitialCustomAnalyticsParams) InterstitialCustomAnalyticsParams = std::make_shared<AnalyticsDictionary>();
    InterstitialCustomAnalyticsParams->Set("error", error.Message);
    LogEvent(AnalyticEvents::AdFailedToDisplayInterstitial, Snapshot(InterstitialCustomAnalyticsParams));
}

void AdManager::AdProvider_RewardedAdShown(IAdUnit& unit, const AdInfo& adInfo) {
    AnalyticsHelper::SetAdInfoAnalyticsPayload(RewardedCustomAnalyticsParams, adInfo);
    LogEvent(AnalyticEvents::AdImpressionRewarded, Snapshot(RewardedCustomAnalyticsParams));
    // The revenue label is "rewardedVideo", while the crash metadata uses "rewarded" for the same
    // kind of ad; the two strings are not interchangeable.
    ProcessAdRevenue(adInfo, unit.Mediation(), "rewardedVideo");
    stats.SetRewardedImpressionLifetimeCount(stats.RewardedImpressionLifetimeCount() + 1);
    if (const std::shared_ptr<IAnalytics> analytics = proxy->Analytics())
        AnalyticsExtensions::SendAdEvent(*analytics, AnalyticEvents::AdImpression, nullptr);
}

void AdManager::AdProvider_RewardedAdClicked(IAdUnit& /*unit*/, const AdInfo& /*adInfo*/) {
    LogEvent(AnalyticEvents::AdClickRewarded, Snapshot(RewardedCustomAnalyticsParams));
}

void AdManager::AdProvider_RewardedAdHidden(IAdUnit& /*unit*/, const AdInfo& /*adInfo*/) {
    // Set needs a map, so one is made if no rewarded show has stored its own yet.
    if (!RewardedCustomAnalyticsParams) RewardedCustomAnalyticsParams = std::make_shared<AnalyticsDictionary>();
    RewardedCustomAnalyticsParams->Set("time", MillisecondsSince(RewardedShownTime));
    LogEvent(AnalyticEvents::AdCloseRewarded, Snapshot(RewardedCustomAnalyticsParams));
}

void AdManager::AdProvider_RewardedAdFailedToDisplay(IAdUnit& /*unit*/, const ErrorInfo& error) {
    if (!RewardedCustomAnalyticsParams) RewardedCustomAnalyticsParams = std::make_shared<AnalyticsDictionary>();
    // Stays in the show's map, so any later event of the same show carries the error as well.
    RewardedCustomAnalyticsParams->Set("error", error.Message);
    LogEvent(AnalyticEvents::AdFailedToDisplayRewarded, Snapshot(RewardedCustomAnalyticsParams));
}

}  // namespace bfn
