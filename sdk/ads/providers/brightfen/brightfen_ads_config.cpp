/*
 * Ties the JSON keys of the own-ads block to the fields of its structs, nested from block to
 * interstitials to creatives, and decides whether a configuration has creatives to use. The
 * downloader takes its list from here.
 */
#include "sdk/ads/providers/brightfen/brightfen_ads_config.h"

#include "sdk/ads/core/ads_config.h"

namespace bfn {

using engine::JsonField;
using engine::MakeJsonFields;

const engine::JsonFieldTable<BrightfenCreative>& BrightfenCreative::JsonFields() {
    using T = BrightfenCreative;
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // while the program runs.
    static const auto table =
        MakeJsonFields<T>(JsonField("id", &T::Id), JsonField("video_url", &T::VideoUrl),
                          JsonField("redirect_url", &T::RedirectUrl), JsonField("probability", &T::Probability),
                          JsonField("close_button_delay_time", &T::CloseButtonDelayTime));
    return table;
}

const engine::JsonFieldTable<BrightfenInterstitialsConfig>& BrightfenInterstitialsConfig::JsonFields() {
    using T = BrightfenInterstitialsConfig;
    static const auto table = MakeJsonFields<T>(JsonField("creatives", &T::Creatives),
                                                JsonField("per_session_impression_limit", &T::PerSessionImpressionLimit),
                                                JsonField("enable_probability", &T::EnableProbability));
    return table;
}

const engine::JsonFieldTable<BrightfenAdsConfig>& BrightfenAdsConfig::JsonFields() {
    static const auto table = MakeJsonFields<BrightfenAdsConfig>(
        JsonField("interstitials", &BrightfenAdsConfig::Interstitials));
    return table;
}

// A missing level and an empty list give the same null. The result points into the configuration,
// so the caller has to keep that object alive while using the list.
const std::vector<BrightfenCreative>* BrightfenAdsConfig::ConfiguredCreatives(const AdsConfig* config) {
    if (!config || !config->BrightfenAds || !config->BrightfenAds->Interstitials) return nullptr;
    const auto& creatives = config->BrightfenAds->Interstitials->Creatives;
    if (!creatives || creatives->empty()) return nullptr;
    return &*creatives;
}

}  // namespace bfn
