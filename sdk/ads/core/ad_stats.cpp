/*
 * Keeps the lifetime impression counts and the funnel counter in stored settings with no copy in
 * memory, so a getter reads the stored value afresh. A missing count reads as 0.
 */
#include "sdk/ads/core/ad_stats.h"

#include "engine/storage/stored_settings.h"
#include "engine/text/guid.h"

namespace bfn {

void AdStats::RequestSlotId::Generate() { id = engine::NewGuidText(); }

int AdStats::InterstitialImpressionLifetimeCount() const {
    return engine::StoredSettings::GetInt(InterstitialImpressionLifetimeCountKey, 0);
}
void AdStats::SetInterstitialImpressionLifetimeCount(int count) {
    engine::StoredSettings::SetInt(InterstitialImpressionLifetimeCountKey, count);
}
int AdStats::RewardedImpressionLifetimeCount() const {
    return engine::StoredSettings::GetInt(RewardedImpressionLifetimeCountKey, 0);
}
void AdStats::SetRewardedImpressionLifetimeCount(int count) {
    engine::StoredSettings::SetInt(RewardedImpressionLifetimeCountKey, count);
}

int AdStats::NextFunnelId() {
    // The new number is stored before it is returned, so the next call moves on: a stored 41 gives
    // 42, then 43.
    const int next = engine::StoredSettings::GetInt(FunnelIdCounterKey, 0) + 1;
    engine::StoredSettings::SetInt(FunnelIdCounterKey, next);
    return next;
}

}  // namespace bfn
