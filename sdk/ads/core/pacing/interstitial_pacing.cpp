// The interstitial check of the ads configuration manager and its rules.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <string>

#include "engine/storage/stored_settings.h"
#include "engine/text/date_time.h"
#include "engine/text/invariant_text.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/ads_config_manager.h"
#include "sdk/ads/core/analytic_events.h"
#include "sdk/ads/core/analytics_helper.h"
#include "sdk/ads/core/pacing/pacing_texts.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/ads/core/units/ad_unit.h"
#include "sdk/analytics/pipeline/analytics_interface.h"
#include "sdk/core/logging/log.h"

namespace bfn {

namespace {

// Passes before the configuration is looked at, so it needs no entry among the configured
// placements.
constexpr const char* AlwaysShowPlacement = "debug_always_show";

// A null handler drops the line, yet callers have already built the text by then, so a message
// must not rely on being skipped when logging is off.
void LogInfo(const std::string& message) {
    if (const ILogHandler* info = Log::Logger()->Info()) info->Log(message);
}

void LogWarning(const std::string& message) {
    if (const ILogHandler* warning = Log::Logger()->Warning()) warning->Log(message);
}

void LogError(const std::string& message) {
    if (const ILogHandler* error = Log::Logger()->Error()) error->Log(message);
}

std::string Bool(bool value) { return PacingTexts::Bool(value); }
std::string Number(double value) { return PacingTexts::Number(value); }
std::string Number(float value) { return PacingTexts::Number(value); }

}  // namespace

// Read from stored settings on each call, so a changed value takes effect at the next check. Only
// exactly 1 enables the bypass; a missing key reads as 0.
bool AdsConfigManager::RulesBypassEnabled() const {
    return engine::StoredSettings::GetInt(RulesBypassEnabledKey, 0) == 1;
}

// Counts checks that reached the restriction rules, not interstitials shown. It lives in stored
// settings, so the newcomer rules continue from it after a restart.
int AdsConfigManager::NewcomersIntertstitialCount() const {
    return engine::StoredSettings::GetInt(NewcomersIntertstitialCountKey, 0);
}

void AdsConfigManager::SetNewcomersIntertstitialCount(int count) {
    engine::StoredSettings::SetInt(NewcomersIntertstitialCountKey, count);
}

// The pointer leads into the map owned by config, so use it at once and don't keep it across a
// configuration change. Null covers both a missing configuration and an unknown placement; callers
// that treat these differently must test config first.
const PlacementConfig* AdsConfigManager::FindPlacement(const std::string& placementId) const {
    if (!config || !config->Placements) return nullptr;
    const auto it = config->Placements->find(placementId);
    return it == config->Placements->end() ? nullptr : &it->second;
}

// Combines the registered restrictions by "and" and reports each result in one analytics event.
// Early exits come first, in this order: bypass or debug placement passes, missing placements
// pass, an unknown placement is refused. Those exits leave the newcomer count and the remembered
// ad untouched, and only the bypass exit sends an event.
bool AdsConfigManager::CheckIfInterstitialAvailableForPlacement(const std::string& placementId,
                                                                const std::shared_ptr<IAdUnit>& adUnit) {
    LogInfo("[BFNSDK][Ads] Checking restriction rules for placement \"" + placementId + "\"");
    const std::shared_ptr<IAnalytics> analytics = proxy->Analytics();
    const bool bypass = RulesBypassEnabled();
    if (bypass || placementId == AlwaysShowPlacement) {
        LogInfo(bypass ? "[BFNSDK][Ads] Restriction rules disabled -> True"
                       : "[BFNSDK][Ads] Debug always show placement -> True");
        auto payload = std::make_shared<AnalyticsDictionary>();
        payload->Set("debug_always_pass", true);
        if (analytics) AnalyticsExtensions::SendAdEvent(*analytics, AnalyticEvents::AdCheck, payload);
        return true;
    }
    if (!config || !config->Placements) {
        LogInfo("[BFNSDK][Ads] Config.Placements is null -> True");
        return true;
    }
    if (!FindPlacement(placementId)) {
        LogWarning("[BFNSDK][Ads] No configuration for placement \"" + placementId + "\" -> False");
        return false;
    }
    // The checks receive just the placement id, so the CPM checks read the ad from this member. It
    // is cleared when no unit is given, or they would judge the ad of an earlier call.
    if (adUnit) {
        interstitialAdInfo = adUnit->AdInfo();
        interstitialFunnelId = adUnit->FunnelId();
    } else {
        interstitialAdInfo.reset();
        interstitialFunnelId.reset();
    }
    // Must precede the checks: the newcomer rules expect the current check to be counted already,
    // so the first one sees 1. A refused check counts too.
    SetNewcomersIntertstitialCount(NewcomersIntertstitialCount() + 1);

    auto payload = std::make_shared<AnalyticsDictionary>();
    bool answer = true;
    // A check may register or drop checks while it runs: walk a copy.
    const auto checks = interstitialRestrictions;
    for (const auto& [key, check] : checks) {
        bool result = false;
        try {
            // An empty function gives false, so a key registered without a callable refuses the
            // interstitial.
            result = check && check(placementId);
        } catch (const std::exception& e) {
            // A throwing check refuses; the show flow never fails by exception.
            LogError("[BFNSDK][Ads] Interstitial restriction \"" + key + "\" failed: " + e.what());
        } catch (...) {
            LogError("[BFNSDK][Ads] Interstitial restriction \"" + key + "\" failed: unknown exception");
        }
        // The loop goes on after a refusal so that the event carries the result under each key.
        // With no checks registered the answer stays true.
        payload->Set(key, result);
        answer = answer && result;
    }
    payload->Set("placement", placementId);
    payload->Set("placement_id", placementId);
    payload->Set("date_time", PacingTexts::GeneralDateTime(engine::DateTime::UtcNow()));
    payload->Set("show_ad", answer);
    // The key is sent even without a funnel id, which keeps the event's set of fields the same.
    if (interstitialFunnelId) payload->Set("funnel_id", *interstitialFunnelId);
    else payload->Set("funnel_id", AnalyticsValue());
    if (analytics) AnalyticsExtensions::SendAdEvent(*analytics, AnalyticEvents::AdCheck, payload);
    LogInfo("[BFNSDK][Ads] Final rules result for placement \"" + placementId + "\" -> " + Bool(answer));
    return answer;
}

// Holds back interstitials until both a number of checks and an amount of play time are exceeded.
// A placement without this rule passes.
bool AdsConfigManager::CheckNewcomers(const std::string& placementId) {
    const PlacementConfig* placement = FindPlacement(placementId);
    if (!placement || !placement->Restrictions || !placement->Restrictions->NewcomersRestrictions) return true;
    const NewcomersRestriction& rule = *placement->Restrictions->NewcomersRestrictions;
    // A first-session rule stops applying on later startups; other rules keep applying until both
    // thresholds are passed.
    if (!proxy->FirstStartup() && rule.FirstSessionOnly) return true;
    const int count = NewcomersIntertstitialCount();
    // Strictly greater, with the current check included: if BlockFirstImpressions is 2, counts 1
    // and 2 are refused and count 3 passes.
    const bool countPasses = count > rule.BlockFirstImpressions;
    LogInfo("[BFNSDK][Ads] Newcomers count rule: " + std::to_string(count) + " > " +
            std::to_string(rule.BlockFirstImpressions) + " -> " + Bool(countPasses));
    if (!countPasses) return false;
    const float seconds = proxy->LifetimeSessionLength(rule.TimeCountsInBackground);
    const bool timePasses = seconds > rule.BlockFirstSeconds;
    LogInfo("[BFNSDK][Ads] Newcomers time rule: " + Number(seconds) + " > " + Number(rule.BlockFirstSeconds) + " -> " +
            Bool(timePasses));
    return timePasses;
}

// An injected probabilityDraw replaces the generator, which makes the outcome controllable.
// Otherwise the draw is uniform from 0 up to 1.
double AdsConfigManager::NextDraw() {
    if (probabilityDraw) return probabilityDraw();
    return std::uniform_real_distribution<double>(0.0, 1.0)(probabilyCheckRandom);
}

// Passes when the draw does not exceed the placement's probability: at 0.25, a draw of 0.2 passes
// and 0.3 is refused. An unknown placement is given probability 0.
bool AdsConfigManager::CheckProbability(const std::string& placementId) {
    const PlacementConfig* placement = FindPlacement(placementId);
    const double probability = placement ? placement->InterstitialProbability : 0.0;
    const double draw = NextDraw();
    const bool passes = draw <= probability;
    // Logs the float itself, not the widened double used in the comparison, so a configured 0.1 is
    // written as 0.1 without extra digits.
    LogInfo("[BFNSDK][Ads] Checking probability: random = " + Number(draw) + ", probability = " +
            Number(placement ? placement->InterstitialProbability : 0.0f) + " -> " + Bool(passes));
    return passes;
}

// Joins the group results with the placement's operator; a placement without frequency
// restrictions passes. It looks the placement up itself because it needs mutable access:
// CheckTimeRule writes into the rules it is handed.
bool AdsConfigManager::CheckFrequency(const std::string& placementId) {
    if (!config || !config->Placements) return true;
    const auto it = config->Placements->find(placementId);
    if (it == config->Placements->end() || !it->second.Restrictions || !it->second.Restrictions->FrequencyRestrictions)
        return true;
    FrequencyRestrictions& restrictions = *it->second.Restrictions->FrequencyRestrictions;
    const std::string op = restrictions.Operator.value_or("");
    // Starts from the neutral value: true for "and", false for "or". An empty or missing group
    // list therefore passes under "and" and is refused under "or". A different operator leaves the
    // result false.
    bool result = op == "and";
    if (restrictions.Groups) {
        for (Group& group : *restrictions.Groups) {
            // Every group runs, for its log line, whatever the value so far.
            const bool groupResult = CheckGroup(group);
            if (op == "or") result = result || groupResult;
            else if (op == "and") result = result && groupResult;
        }
    }
    return result;
}

// Folds rules the way CheckFrequency folds groups. CheckRule is called before combining, so a
// settled result does not stop later rules from running and logging.
bool AdsConfigManager::CheckGroup(Group& group) {
    const std::string op = group.Operator.value_or("");
    bool result = op == "and";
    if (group.Rules) {
        for (Rule& rule : *group.Rules) {
            const bool ruleResult = CheckRule(rule);
            if (op == "or") result = result || ruleResult;
            else if (op == "and") result = result && ruleResult;
        }
    }
    LogInfo("[BFNSDK][Ads] Group \"" + op + "\" -> " + Bool(result));
    return result;
}

// A rule of an unrecognised type passes, so under "and" it has no effect, while under "or" it
// makes the whole group pass.
bool AdsConfigManager::CheckRule(Rule& rule) {
    if (rule.Type == TimeBasedRuleType) return CheckTimeRule(rule);
    if (rule.Type == CustomRuleType) return CheckCustomRule(rule);
    return true;
}

// Gives the seconds that must pass since the last relevant impression. A per-network table takes
// precedence over growth and limits: it yields the entry for the last network, or the base time if
// that network is unset or not listed.
float AdsConfigManager::CooldownTimeBeforeInterstitial(const Rule& rule, int shownCount) const {
    float cooldown = rule.MinTimeBetweenInterstitials;
    if (rule.MinTimeBetweenInterstitialsPerNetwork) {
        if (networkThatShowedLastImpression.empty()) return cooldown;
        const auto it = rule.MinTimeBetweenInterstitialsPerNetwork->find(networkThatShowedLastImpression);
        return it == rule.MinTimeBetweenInterstitialsPerNetwork->end() ? cooldown : it->second;
    }
    // Grows the time once per interstitial shown. With base 30, multiplier 1.5 and adjustment 10,
    // two shown give 30, 55, then 92.5; a maximum of 60 cuts that to 60.
    for (int i = 0; i < shownCount; ++i) cooldown = cooldown * rule.MinTimeMultiplier + rule.MinTimeAdjustment;
    if (rule.MinTimeMaxValue > 0.0f) cooldown = std::min(cooldown, rule.MinTimeMaxValue);
    // Applied after the maximum, so the minimum wins if the two conflict. A limit of zero or below
    // is off.
    if (rule.MinTimeMinValue > 0.0f) cooldown = std::max(cooldown, rule.MinTimeMinValue);
    return cooldown;
}

// Passes when the most recent impression matching the rule's names is older than the cooldown.
bool AdsConfigManager::CheckTimeRule(Rule& rule) {
    // Without a list of names, the two reset flags are turned into one, which is stored in the
    // rule and reused by later checks. Changing the flags afterwards has no effect unless the list
    // is cleared.
    if (!rule.MinTimePlacements) {
        std::vector<std::string> names;
        if (rule.ResetTimerAfterInterstitial) names.emplace_back("any_int");
        if (rule.ResetTimerAfterRewardedVideo) names.emplace_back("any_rv");
        rule.MinTimePlacements = std::move(names);
    }
    // Infinity stands for no matching impression, so the rule passes before anything relevant has
    // been shown.
    double since = std::numeric_limits<double>::infinity();
    std::string joined;
    for (const std::string& name : *rule.MinTimePlacements) {
        if (!joined.empty()) joined += ",";
        joined += name;
        // The smallest elapsed time wins. "any" matches both maps, while "any_int" and "any_rv"
        // each cover one; other names must equal a placement id.
        for (const auto& [placement, stamp] : interstitialShownTimes)
            if (name == placement || name == "any_int" || name == "any")
                since = std::min(since, stamp.SecondsPassed(rule.TimerCountsInBackground));
        for (const auto& [placement, stamp] : rewardedShownTimes)
            if (name == placement || name == "any_rv" || name == "any")
                since = std::min(since, stamp.SecondsPassed(rule.TimerCountsInBackground));
    }
    const float cooldown = CooldownTimeBeforeInterstitial(rule, interstitialShownCount);
    const bool passes = since > static_cast<double>(cooldown);
    LogInfo("[BFNSDK][Ads] Checking time based rule [" + joined + "]: " + Number(since) + " > " + Number(cooldown) +
            " (" + (networkThatShowedLastImpression.empty() ? std::string("none") : networkThatShowedLastImpression) +
            ") -> " + Bool(passes));
    return passes;
}

// Compares a counter's growth since its cached baseline with the rule's minimum. A rule without a
// key, or whose key has no registered counter, passes.
bool AdsConfigManager::CheckCustomRule(const Rule& rule) {
    const auto it = customCounters.find(rule.Key.value_or(""));
    if (!rule.Key || it == customCounters.end()) return true;
    const int value = it->second.valueAccessFunc();
    const int cached = it->second.cachedValue;
    // Reaching the minimum is enough: value 7 with baseline 4 and minimum 3 passes, value 6 does
    // not.
    const bool passes = value - cached >= rule.MinCountBetweenInterstitials;
    LogInfo("[BFNSDK][Ads] Checking custom counter rule \"" + *rule.Key + "\": " + std::to_string(value) + " - " +
            std::to_string(cached) + " > " + std::to_string(rule.MinCountBetweenInterstitials) + " -> " + Bool(passes));
    return passes;
}

// Revenue is per impression, so it is multiplied by 1000 to compare with a CPM: 0.006 becomes 6
// and meets a minimum of 5. Without ad info or a configured minimum there is nothing to compare
// and the check passes.
bool AdsConfigManager::CheckInterstitialCpm(const std::string& placementId) {
    const PlacementConfig* placement = FindPlacement(placementId);
    if (!interstitialAdInfo || !placement || !placement->Restrictions || !placement->Restrictions->ImpressionRestrictions)
        return true;
    const double minCpm = placement->Restrictions->ImpressionRestrictions->MinCpmValue;
    const double cpm = interstitialAdInfo->Revenue * 1000.0;
    const bool passes = minCpm <= cpm;
    LogInfo("[BFNSDK][Ads] Checking interstitial revenue: min cpm = " + Number(minCpm) + ", actual cpm = " + Number(cpm) +
            " -> " + Bool(passes));
    return passes;
}

// Demands a CPM floor that changes with each counted check and drops to zero after the first
// AppliesForFirstNAdChecks. It is set for the whole configuration, hence the unused placement.
bool AdsConfigManager::CheckNewcomersCpm(const std::string& /*placementId*/) {
    if (!interstitialAdInfo || !config || !config->NewcomersCpmRestriction) return true;
    const NewcomersCpmRestriction& rule = *config->NewcomersCpmRestriction;
    // The count already includes this check, so the first one has step 0 and faces the full
    // initial floor.
    const int step = NewcomersIntertstitialCount() - 1;
    double floor = 0.0;
    // With floor 10, decrease 2 and multiplier 0.5, step 2 gives (10 - 4) * 0.25 = 1.5. The clamp
    // keeps the floor from going negative once the decrease outgrows the initial value.
    if (step < rule.AppliesForFirstNAdChecks) {
        floor = std::max((static_cast<double>(rule.InitialFloor) - static_cast<double>(rule.StaticDecrease) * step) *
                             std::pow(static_cast<double>(rule.MultiplierDecrease), step),
                         0.0);
    }
    const double cpm = interstitialAdInfo->Revenue * 1000.0;
    const bool passes = cpm >= floor;
    LogInfo("[BFNSDK][Ads] Checking newcomers cpm restriction: min cpm = " + Number(floor) + ", actual cpm = " +
            Number(cpm) + " -> " + Bool(passes) + " ");
    return passes;
}

// Raises the count that lengthens the cooldown and restarts the custom counters. The time stamp is
// left to InterstitialShown.
void AdsConfigManager::InterstitialWillBeShown(const std::shared_ptr<IAdUnit>& /*adUnit*/, const std::string& placement) {
    if (placement.empty() || !FindPlacement(placement)) return;
    ++interstitialShownCount;
    ResetCustomCounters();
}

// Restarts the timer that CheckTimeRule measures from and records the network that selects a
// per-network cooldown.
void AdsConfigManager::InterstitialShown(const std::string& placement, const std::string& networkName) {
    if (placement.empty() || !FindPlacement(placement)) return;
    interstitialShownTimes[placement] = DateTimeWithPause::UtcNow();
    networkThatShowedLastImpression = networkName;
}

// Unlike the interstitial handlers, it accepts a placement missing from the configuration, so its
// impression still counts for "any_rv" and "any". It also replaces the last network, which affects
// the next interstitial's cooldown.
void AdsConfigManager::RewardedVideoShown(const std::string& placement, const std::string& networkName) {
    if (!config || !config->Placements || placement.empty()) return;
    rewardedShownTimes[placement] = DateTimeWithPause::UtcNow();
    networkThatShowedLastImpression = networkName;
    UpdateFrequencyRestrictionsCustomCounters([](const Rule& rule) { return rule.ResetTimerAfterRewardedVideo; });
}

// Moves the baseline of counters named by matching custom rules to their current value, so
// CheckCustomRule counts from here. An empty selector matches all custom rules.
void AdsConfigManager::UpdateFrequencyRestrictionsCustomCounters(const std::function<bool(const Rule&)>& ruleSelector) {
    if (!config || !config->Placements) return;
    for (const auto& [id, placement] : *config->Placements) {
        if (!placement.Restrictions || !placement.Restrictions->FrequencyRestrictions) continue;
        const auto& groups = placement.Restrictions->FrequencyRestrictions->Groups;
        if (!groups) continue;
        for (const Group& group : *groups) {
            if (!group.Rules) continue;
            for (const Rule& rule : *group.Rules) {
                if (rule.Type != CustomRuleType || !rule.Key || (ruleSelector && !ruleSelector(rule))) continue;
                const auto counter = customCounters.find(*rule.Key);
                // The baseline belongs to the key, not the rule: rules sharing a key all restart
                // when one of them is selected.
                if (counter != customCounters.end()) counter->second.cachedValue = counter->second.valueAccessFunc();
            }
        }
    }
}

}  // namespace bfn
