#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/subscription.h"
#include "sdk/ads/core/ads_config.h"

namespace bfn {

class AdManager;
class IProxy;

// Holds the current ads configuration, replacing it on every update of
// remote configuration, the game's custom counters and interstitial
// restrictions, and the wait before a failed slot is retried. Main thread
// only.
class AdsConfigManager {
public:
    using CustomCounterFunc = std::function<int()>;
    using RestrictionCheck = std::function<bool(const std::string& placementId)>;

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

    // Seconds before the given retry (1 for the first) of a slot.
    float GetRetryRequestTimeout(int retryCount, const std::string& adSlot) const;
    // min(period + increment x (retryCount - 1), max).
    static float CalculateRetryRequestTimeout(float period, float increment, float max, int retryCount);

private:
    struct CustomCounter {
        CustomCounterFunc valueAccessFunc;
        int cachedValue = 0;
    };

    AdManager& adManager;
    std::shared_ptr<IProxy> proxy;
    std::shared_ptr<AdsConfig> config;
    bool initialized = false;
    nlohmann::ordered_map<std::string, CustomCounter> customCounters;
    nlohmann::ordered_map<std::string, RestrictionCheck> interstitialRestrictions;
    engine::Subscription configUpdated;
};

}  // namespace bfn
