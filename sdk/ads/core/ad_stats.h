#pragma once

#include <cstdint>
#include <string>

namespace bfn {

// Request and show counters of this run, lifetime impression counts and the
// funnel id that ties a request to its later events. The lifetime counts
// and the funnel counter are stored settings. Main thread only.
class AdStats {
public:
    static constexpr const char* InterstitialImpressionLifetimeCountKey =
        "BFN_AdManager_InterstitialImpressionLifetimeCount";
    static constexpr const char* RewardedImpressionLifetimeCountKey = "BFN_AdManager_RewardedImpressionLifetimeCount";
    static constexpr const char* FunnelIdCounterKey = "BFN_AdManager_FunnelIdCounter";

    // One id shared by the requests of one slot's loading pass.
    class RequestSlotId {
    public:
        // A new GUID in its 36-character form.
        void Generate();
        const std::string& Get() const { return id; }

    private:
        std::string id;
    };

    void Init() {}

    std::int32_t InterstitialRequestCount = 0;
    std::int32_t InterstitialShowCount = 0;
    std::int32_t InterstitialShowSuccessCount = 0;
    std::int32_t RewardedRequestCount = 0;
    std::int32_t RewardedShowCount = 0;
    std::int32_t RewardedShowSuccessCount = 0;

    int InterstitialImpressionLifetimeCount() const;
    void SetInterstitialImpressionLifetimeCount(int count);
    int RewardedImpressionLifetimeCount() const;
    void SetRewardedImpressionLifetimeCount(int count);
    int ImpressionLifetimeCount() const { return InterstitialImpressionLifetimeCount() + RewardedImpressionLifetimeCount(); }

    // The stored funnel counter plus one, stored: 1 for the very first.
    int NextFunnelId();
};

}  // namespace bfn
