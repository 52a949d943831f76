/*
 * Keeps the ads record in step with remote configuration and holds the registers of custom
 * counters and interstitial checks. Init subscribes to configuration updates, loads the first
 * record and registers the built-in checks, each bound to this object. A later update swaps in a
 * whole new record, while counters and checks stay as they are. The retry wait is worked out from
 * the current record on request, so a new record applies from the next call.
 */
#include "sdk/ads/core/ads_config_manager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/json/json.h"
#include "sdk/ads/core/ad_manager.h"
#include "sdk/ads/core/proxy.h"
#include "sdk/core/logging/log.h"

namespace bfn {

// The proxy is taken once here and Init uses it without a null check, so the manager must already
// have its proxy.
AdsConfigManager::AdsConfigManager(AdManager& manager) : adManager(manager), proxy(manager.Proxy()) {}

void AdsConfigManager::Init() {
    if (initialized) return;
    probabilyCheckRandom.seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Subscribing before the first load leaves no gap in which an update could be missed.
    configUpdated = proxy->RemoteConfig()->AddUpdatedHandler([this] { UpdateConfig(); });
    UpdateConfig();
    RegisterInterstitialRestriction("newcomers_result", [this](const std::string& id) { return CheckNewcomers(id); });
    RegisterInterstitialRestriction("frequency_result", [this](const std::string& id) { return CheckFrequency(id); });
    RegisterInterstitialRestriction("probability_result", [this](const std::string& id) { return CheckProbability(id); });
    RegisterInterstitialRestriction("interstitial_cpm_result",
                                    [this](const std::string& id) { return CheckInterstitialCpm(id); });
    RegisterInterstitialRestriction("newcomers_cpm_result",
                                    [this](const std::string& id) { return CheckNewcomersCpm(id); });
    initialized = true;
}

void AdsConfigManager::UpdateConfig() {
    std::shared_ptr<AdsConfig> next = proxy->RemoteConfig()->AdsConfig();
    // An empty default record stands in for a missing one, which keeps config non-null for its
    // readers.
    config = next ? std::move(next) : std::make_shared<AdsConfig>();
    if (const ILogHandler* verbose = Log::Logger()->Verbose()) {
        verbose->Log("[BFNSDK][Ads] AdsConfig:\n " + engine::ToJsonText(*config, engine::JsonWriterProfile::Sdk()));
    }
}

void AdsConfigManager::RegisterCustomCounter(const std::string& key, CustomCounterFunc accessFunc) {
    if (customCounters.find(key) != customCounters.end() || !accessFunc) return;
    // Read before the function is moved into the map on the next line; an empty function never
    // gets this far.
    const int now = accessFunc();
    customCounters.emplace(key, CustomCounter{std::move(accessFunc), now});
}

void AdsConfigManager::UnregisterCustomCounter(const std::string& key) { customCounters.erase(key); }

void AdsConfigManager::ResetCustomCounters() {
    for (auto& [key, counter] : customCounters) counter.cachedValue = counter.valueAccessFunc();
}

void AdsConfigManager::RegisterInterstitialRestriction(const std::string& analyticsKey, RestrictionCheck restrictionCheck) {
    // Init registers its five keys this way too, so a check put under one of them earlier is
    // replaced.
    interstitialRestrictions[analyticsKey] = std::move(restrictionCheck);
}

void AdsConfigManager::UnregisterInterstitialRestriction(const std::string& analyticsKey) {
    interstitialRestrictions.erase(analyticsKey);
}

float AdsConfigManager::GetRetryRequestTimeout(int retryCount, const std::string& adSlot) const {
    // Serves calls made before the first UpdateConfig, when config is still null.
    static const AdsConfig defaults;
    const AdsConfig& record = config ? *config : defaults;
    // A slot's own back-off wins: interstitial slots are searched first.
    for (const auto* slots : {&record.InterstitialAdSlots, &record.RewardedAdSlots}) {
        if (!*slots) continue;
        const AdSlotLayoutData* slot = (*slots)->Find(adSlot);
        if (!slot) continue;
        // The slot is found but has no back-off of its own, so the search ends and the record-wide
        // values apply; rewarded slots are not tried for the same name.
        if (!slot->PeriodRefreshSettings) break;
        const RefreshSettings& own = *slot->PeriodRefreshSettings;
        return CalculateRetryRequestTimeout(own.Period, own.PeriodIncrementValue, own.PeriodMaxValue, retryCount);
    }
    return CalculateRetryRequestTimeout(record.RefreshPeriod, record.RefreshPeriodIncrementValue,
                                        record.RefreshPeriodMaxValue, retryCount);
}

float AdsConfigManager::CalculateRetryRequestTimeout(float period, float increment, float max, int retryCount) {
    // With period 10, increment 5 and max 30, retry 1 waits 10, retry 3 waits 20, and retry 5 and
    // later wait 30.
    return std::min(period + increment * static_cast<float>(retryCount - 1), max);
}

}  // namespace bfn
