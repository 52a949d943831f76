#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/subscription.h"
#include "sdk/ads/core/ad_info.h"
#include "sdk/ads/core/ads_config.h"
#include "sdk/ads/core/date_time_with_pause.h"

namespace bfn {

class AdManager;
class IAdUnit;
class IProxy;

// Holds the current ads configuration, replacing it on every update of
// remote configuration, the game's custom counters and interstitial
// restrictions, and the wait before a failed slot is retried. Main thread
// only.
class AdsConfigManager {
public:
    using CustomCounterFunc = std::function<int()>;
    using RestrictionCheck = std::function<bool(const std::string& placementId)>;
    // One uniform draw in [0, 1).
    using ProbabilityDraw = std::function<double()>;

    static constexpr const char* RulesBypassEnabledKey = "BFN_AdManager_RulesBypassEnabled";
    static constexpr const char* NewcomersIntertstitialCountKey = "BFN_AdConfig_NewcomersIntertstitialCount";
    static constexpr const char* TimeBasedRuleType = "time_based";
    static constexpr const char* CustomRuleType = "custom";

    explicit AdsConfigManager(AdManager& adManager);

    // Once; later calls do nothing. Follows remote configuration from then on.
    void Init();
    // Takes the proxy's record, or a new one with every default when there
    // is none.
    void UpdateConfig();
    // Never null after Init.
    const std::shared_ptr<AdsConfig>& Config() const { return config; }

    // A new key keeps the function's value of now as its starting point; a
    // known key keeps its first function.
    void RegisterCustomCounter(const std::string& key, CustomCounterFunc accessFunc);
    void UnregisterCustomCounter(const std::string& key);
    // Every counter starts again from its function's value of now.
    void ResetCustomCounters();
    // Adds the check under its key, or replaces the one registered there.
    void RegisterInterstitialRestriction(const std::string& analyticsKey, RestrictionCheck restrictionCheck);
    void UnregisterInterstitialRestriction(const std::string& analyticsKey);

    // Whether an interstitial may be shown at the placement now. Runs every
    // registered check, sends "Ad_Check" with their results and answers
    // true only when all pass.
    bool CheckIfInterstitialAvailableForPlacement(const std::string& placementId,
                                                  const std::shared_ptr<IAdUnit>& adUnit = nullptr);
    // Show bookkeeping: an interstitial is about to be handed to its unit,
    // an interstitial or a rewarded show has ended.
    void InterstitialWillBeShown(const std::shared_ptr<IAdUnit>& adUnit, const std::string& placement);
    void InterstitialShown(const std::string& placement, const std::string& networkName);
    void RewardedVideoShown(const std::string& placement, const std::string& networkName);
    // Restarts the counters of the custom rules the selector picks.
    void UpdateFrequencyRestrictionsCustomCounters(const std::function<bool(const Rule&)>& ruleSelector);

    bool RulesBypassEnabled() const;
    int NewcomersIntertstitialCount() const;
    void SetNewcomersIntertstitialCount(int count);
    const std::string& NetworkThatShowedLastImpression() const { return networkThatShowedLastImpression; }
    // Replaces the generator's draws (tests script them); none restores it.
    void SetProbabilityDraw(ProbabilityDraw draw) { probabilityDraw = std::move(draw); }

    // The wait after `interstitialShownCount` interstitials of this run.
    float CooldownTimeBeforeInterstitial(const Rule& rule, int interstitialShownCount) const;

    // Seconds before the given retry (1 for the first) of a slot.
    float GetRetryRequestTimeout(int retryCount, const std::string& adSlot) const;
    // min(period + increment x (retryCount - 1), max).
    static float CalculateRetryRequestTimeout(float period, float increment, float max, int retryCount);

private:
    struct CustomCounter {
        CustomCounterFunc valueAccessFunc;
        int cachedValue = 0;
    };

    const PlacementConfig* FindPlacement(const std::string& placementId) const;
    bool CheckNewcomers(const std::string& placementId);
    bool CheckFrequency(const std::string& placementId);
    bool CheckProbability(const std::string& placementId);
    bool CheckInterstitialCpm(const std::string& placementId);
    bool CheckNewcomersCpm(const std::string& placementId);
    bool CheckGroup(Group& group);
    bool CheckRule(Rule& rule);
    bool CheckTimeRule(Rule& rule);
    bool CheckCustomRule(const Rule& rule);
    double NextDraw();

    AdManager& adManager;
    std::shared_ptr<IProxy> proxy;
    std::shared_ptr<AdsConfig> config;
    bool initialized = false;
    std::string networkThatShowedLastImpression;
    std::map<std::string, DateTimeWithPause> interstitialShownTimes;
    std::map<std::string, DateTimeWithPause> rewardedShownTimes;
    int interstitialShownCount = 0;
    std::optional<AdInfo> interstitialAdInfo;
    std::optional<std::int32_t> interstitialFunnelId;
    std::mt19937_64 probabilyCheckRandom;
    ProbabilityDraw probabilityDraw;
    nlohmann::ordered_map<std::string, CustomCounter> customCounters;
    nlohmann::ordered_map<std::string, RestrictionCheck> interstitialRestrictions;
    engine::Subscription configUpdated;
};

}  // namespace bfn
