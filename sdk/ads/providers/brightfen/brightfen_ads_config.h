#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace bfn {

class AdsConfig;

// One own video creative: the clip to play, where a click leads and how it
// weighs in the choice.
struct BrightfenCreative {
    // Matches a creative across configuration updates; reported as the ad's
    // creative id.
    std::string Id;
    // The clip's remote URL, also the key of the download cache.
    std::string VideoUrl;
    std::string RedirectUrl;
    // Relative weight for the weighted choice; weights need not add up to 1.
    float Probability = 0.0f;
    // Seconds of playback before the close button shows.
    float CloseButtonDelayTime = 0.0f;

    static const engine::JsonFieldTable<BrightfenCreative>& JsonFields();
};

// The creatives and their rules, used for interstitials and rewarded videos
// alike.
struct BrightfenInterstitialsConfig {
    std::optional<std::vector<BrightfenCreative>> Creatives;
    // Most interstitial impressions per app session; 0 or less: no limit.
    std::int32_t PerSessionImpressionLimit = 0;
    // True: a weighted random choice by Probability; false: round robin.
    bool EnableProbability = false;

    static const engine::JsonFieldTable<BrightfenInterstitialsConfig>& JsonFields();
};

// The own video ad provider's block of the ads configuration,
// "brightfen_ads".
struct BrightfenAdsConfig {
    std::optional<BrightfenInterstitialsConfig> Interstitials;

    static const engine::JsonFieldTable<BrightfenAdsConfig>& JsonFields();

    // The configured creatives when the block, its interstitials and its
    // creatives all exist and the list holds at least one; none otherwise.
    static const std::vector<BrightfenCreative>* ConfiguredCreatives(const AdsConfig* config);
    static bool IsConfigured(const AdsConfig* config) { return ConfiguredCreatives(config) != nullptr; }
};

}  // namespace bfn
