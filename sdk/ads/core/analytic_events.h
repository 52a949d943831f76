/*
 * Gives the ads events one shared spelling, which AnalyticsHelper::LogEvent passes on unchanged as
 * the event's name. Changing a string therefore changes what analytics receives, while renaming a
 * constant does not. Where an event exists per ad format, the format is the last part of the name,
 * so a new format needs its own constant.
 */
#pragma once

namespace bfn {

// The names of the ads module's analytics events.
struct AnalyticEvents {
    static constexpr const char* AdManagerInitialized = "Ad_Manager_Initialized";
    static constexpr const char* AdCallInterstitial = "Ad_Call_Interstitial";
    static constexpr const char* AdCallRewarded = "Ad_Call_Rewarded";
    // Starts with "Ads_", unlike the other names here, so a filter on the prefix "Ad_" misses it.
    static constexpr const char* AdsDisabled = "Ads_Disabled";
    // Carries the results of the registered interstitial checks, failed ones included, so one
    // event covers the whole decision about a placement.
    static constexpr const char* AdCheck = "Ad_Check";
    // The failure names put the reason before the format: NoAdToShow, StillLoading, NotInitialized
    // or NotEnabled, each with an interstitial and a rewarded form. Code that picks a name has to
    // choose both parts.
    static constexpr const char* AdCallFailNoAdToShowInterstitial = "Ad_Call_Fail_NoAdToShow_Interstitial";
    static constexpr const char* AdCallFailNoAdToShowRewarded = "Ad_Call_Fail_NoAdToShow_Rewarded";
    static constexpr const char* AdCallFailStillLoadingInterstitial = "Ad_Call_Fail_StillLoading_Interstitial";
    static constexpr const char* AdCallFailStillLoadingRewarded = "Ad_Call_Fail_StillLoading_Rewarded";
    static constexpr const char* AdCallFailNotInitializedInterstitial = "Ad_Call_Fail_NotInitialized_Interstitial";
    static constexpr const char* AdCallFailNotInitializedRewarded = "Ad_Call_Fail_NotInitialized_Rewarded";
    static constexpr const char* AdCallFailNotEnabledInterstitial = "Ad_Call_Fail_NotEnabled_Interstitial";
    static constexpr const char* AdCallFailNotEnabledRewarded = "Ad_Call_Fail_NotEnabled_Rewarded";
    static constexpr const char* AdCachedInterstitial = "Ad_Cached_Interstitial";
    static constexpr const char* AdCachedRewarded = "Ad_Cached_Rewarded";
    static constexpr const char* AdCallSuccessInterstitial = "Ad_Call_Success_Interstitial";
    static constexpr const char* AdCallSuccessRewarded = "Ad_Call_Success_Rewarded";
    static constexpr const char* AdRequestInterstitial = "Ad_Request_Interstitial";
    static constexpr const char* AdRequestRewarded = "Ad_Request_Rewarded";
    static constexpr const char* AdRequestSuccessInterstitial = "Ad_Request_Success_Interstitial";
    static constexpr const char* AdRequestSuccessRewarded = "Ad_Request_Success_Rewarded";
    static constexpr const char* AdRequestFailedToLoadInterstitial = "Ad_Request_FailedToLoad_Interstitial";
    static constexpr const char* AdRequestFailedToLoadRewarded = "Ad_Request_FailedToLoad_Rewarded";
    // Has no format suffix, unlike the other "Ad_Request" names, so the format cannot be read from
    // the name.
    static constexpr const char* AdRequestThrottled = "Ad_Request_Throttled";
    static constexpr const char* AdFailedToDisplayInterstitial = "Ad_FailedToDisplay_Interstitial";
    static constexpr const char* AdFailedToDisplayRewarded = "Ad_FailedToDisplay_Rewarded";
    // Clicks and impressions also have native and banner forms; the call, cache, close and expiry
    // events have only interstitial and rewarded ones.
    static constexpr const char* AdClickInterstitial = "Ad_Click_Interstitial";
    static constexpr const char* AdClickNative = "Ad_Click_Native";
    static constexpr const char* AdClickBanner = "Ad_Click_Banner";
    static constexpr const char* AdClickRewarded = "Ad_Click_Rewarded";
    static constexpr const char* AdImpressionInterstitial = "Ad_Impression_Interstitial";
    static constexpr const char* AdImpressionBanner = "Ad_Impression_Banner";
    static constexpr const char* AdImpressionNative = "Ad_Impression_Native";
    static constexpr const char* AdImpressionRewarded = "Ad_Impression_Rewarded";
    // This name is also the beginning of the four impression names above, so compare whole names:
    // a prefix match on it takes in all five.
    static constexpr const char* AdImpression = "Ad_Impression";
    static constexpr const char* AdCloseInterstitial = "Ad_Close_Interstitial";
    static constexpr const char* AdCloseRewarded = "Ad_Close_Rewarded";
    static constexpr const char* AdExpiredInterstitial = "Ad_Expired_Interstitial";
    static constexpr const char* AdExpiredRewarded = "Ad_Expired_Rewarded";
    // Does not begin with "Ad_Click", so a prefix match for ad clicks leaves it out.
    static constexpr const char* AdBlockerClick = "Ad_Blocker_Click";
};

}  // namespace bfn
