#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/json_fwd.h"
#include "sdk/ads/core/ad_info.h"
#include "sdk/ads/core/slots/ad_slots_config.h"
#include "sdk/ads/providers/brightfen/brightfen_ads_config.h"
#include "sdk/ads/providers/signals/publisher_signals_settings.h"
#include "sdk/core/validation/validatable.h"

namespace bfn {

// Maps of the ads configuration keep the order of the file.
template <typename V>
using AdsConfigMap = nlohmann::ordered_map<std::string, V>;

// Reads "top" as Top and "bottom" as Bottom, any other text as 0 (neither)
// and a number as itself; writes the two names, and any other value as its
// number.
struct BannerPositionJsonCodec {
    static engine::Json Write(const BannerPosition& value, engine::JsonWriteContext& ctx);
    static void Read(const engine::Json& json, BannerPosition& value);
};

struct NewcomersRestriction {
    bool FirstSessionOnly = false;
    int BlockFirstImpressions = 0;
    float BlockFirstSeconds = 0.0f;
    bool TimeCountsInBackground = false;
    static const engine::JsonFieldTable<NewcomersRestriction>& JsonFields();
};

struct Rule {
    // "time_based" or "custom"; any other value always passes.
    std::optional<std::string> Type;
    float MinTimeBetweenInterstitials = 0.0f;
    float MinTimeAdjustment = 0.0f;
    float MinTimeMultiplier = 1.0f;
    float MinTimeMinValue = 0.0f;
    float MinTimeMaxValue = 0.0f;
    std::optional<std::vector<std::string>> MinTimePlacements;
    std::optional<std::string> Key;
    int MinCountBetweenInterstitials = 0;
    bool TimerCountsInBackground = false;
    bool ResetTimerAfterRewardedVideo = false;
    bool ResetTimerAfterInterstitial = true;
    std::optional<AdsConfigMap<float>> MinTimeBetweenInterstitialsPerNetwork;
    static const engine::JsonFieldTable<Rule>& JsonFields();
};

struct Group {
    // "and" or "or".
    std::optional<std::string> Operator;
    std::optional<std::vector<Rule>> Rules;
    static const engine::JsonFieldTable<Group>& JsonFields();
};

struct FrequencyRestrictions {
    std::optional<std::string> Operator;
    std::optional<std::vector<Group>> Groups;
    static const engine::JsonFieldTable<FrequencyRestrictions>& JsonFields();
};

struct ImpressionRestrictions {
    double MinCpmValue = 0.0;
    static const engine::JsonFieldTable<ImpressionRestrictions>& JsonFields();
};

// A missing record means its rule does not restrict.
struct Restrictions {
    std::optional<NewcomersRestriction> NewcomersRestrictions;
    std::optional<bfn::FrequencyRestrictions> FrequencyRestrictions;
    std::optional<bfn::ImpressionRestrictions> ImpressionRestrictions;
    static const engine::JsonFieldTable<bfn::Restrictions>& JsonFields();
};

struct PlacementConfig {
    float InterstitialProbability = 0.0f;
    // -1: never back-to-back pairs.
    int BackToBackFrequency = -1;
    std::optional<bfn::Restrictions> Restrictions;
    static const engine::JsonFieldTable<PlacementConfig>& JsonFields();
};

struct NewcomersCpmRestriction {
    float InitialFloor = 0.0f;
    float StaticDecrease = 0.0f;
    float MultiplierDecrease = 1.0f;
    int AppliesForFirstNAdChecks = 0;
    static const engine::JsonFieldTable<NewcomersCpmRestriction>& JsonFields();
};

struct NetworkRankingMultiplier {
    std::optional<AdsConfigMap<float>> InterstitialRankings;
    static const engine::JsonFieldTable<NetworkRankingMultiplier>& JsonFields();
};

struct Badge {
    static const engine::JsonFieldTable<Badge>& JsonFields();
};

struct BadgesConfig {
    std::optional<AdsConfigMap<Badge>> Badges;
    static const engine::JsonFieldTable<BadgesConfig>& JsonFields();
};

struct PauseDurationToResumeWithAd {
    float Min = 0.0f;
    float Max = 0.0f;
    static const engine::JsonFieldTable<PauseDurationToResumeWithAd>& JsonFields();
};

struct MAXSettings {
    bool SelectiveInit = false;
    std::optional<std::string> IosBannerId;
    std::optional<std::string> AndroidBannerId;
    static const engine::JsonFieldTable<MAXSettings>& JsonFields();
};

struct AmazonSettings {
    std::optional<std::string> IosSdkKey;
    std::optional<std::string> AndroidSdkKey;
    std::optional<std::string> IosBannerId;
    std::optional<std::string> AndroidBannerId;
    std::optional<std::string> IosLeaderboardId;
    std::optional<std::string> AndroidLeaderboardId;
    std::optional<std::string> IosInterstitialId;
    std::optional<std::string> AndroidInterstitialId;
    static const engine::JsonFieldTable<AmazonSettings>& JsonFields();
};

struct LiftoffSettings {
    std::optional<std::string> IosAppId;
    std::optional<std::string> AndroidAppId;
    static const engine::JsonFieldTable<LiftoffSettings>& JsonFields();
};

struct InMobiSettings {
    // The packaged defaults file and its member holding the account id.
    static constexpr const char* DefaultsResource = "Ads/AdsDefaults";
    static constexpr const char* DefaultAccountIdMember = "inmobi_account_id";

    // The packaged default account.
    InMobiSettings();

    // 32 lower-case hexadecimal digits naming the account at InMobi; empty
    // when the packaged defaults cannot be read.
    std::string AccountId;
    static const engine::JsonFieldTable<InMobiSettings>& JsonFields();
};

struct MediationSettings {
    std::optional<LiftoffSettings> Liftoff = LiftoffSettings{};
    std::optional<InMobiSettings> InMobi = InMobiSettings{};
    static const engine::JsonFieldTable<MediationSettings>& JsonFields();
};

// The ads module's remote-configuration record, under "ad_remote_config".
// Times are in seconds, CPM values in US dollars per thousand impressions.
class AdsConfig : public IValidatable {
public:
    static constexpr const char* Key = "ad_remote_config";

    // Set from the JSON only.
    const std::optional<std::string>& Mediation() const { return _mediation; }

    std::optional<bfn::BrightfenAdsConfig> BrightfenAds;
    std::optional<AdsConfigMap<PlacementConfig>> Placements;
    float RefreshPeriod = 20.0f;
    float RefreshPeriodIncrementValue = 0.0f;
    float RefreshPeriodMaxValue = 20.0f;
    bool EnableBanners = false;
    bool EnableBannersLandscape = false;
    bfn::BannerPosition BannerPosition = static_cast<bfn::BannerPosition>(0);
    bfn::BannerPosition BannerPositionLandscape = static_cast<bfn::BannerPosition>(0);
    std::optional<bfn::BadgesConfig> BadgesConfig;
    std::optional<bfn::PauseDurationToResumeWithAd> PauseDurationToResumeWithAd;
    bool EnableRewardedInsteadInterstitial = false;
    bool EnableInterstitialInsteadRewarded = false;
    std::optional<bfn::NewcomersCpmRestriction> NewcomersCpmRestriction;
    float BannerCpmFloor = -1.0f;
    std::optional<AdSlotsConfig> InterstitialAdSlots;
    std::optional<AdSlotsConfig> RewardedAdSlots;
    std::optional<bfn::NetworkRankingMultiplier> NetworkRankingMultiplier;
    float InterstitialRequestThrottlingThreshold = -1.0f;
    float RewardedVideoRequestThrottlingThreshold = -1.0f;
    float InterstitialPrefetchDelay = 0.0f;
    float RewardedVideoPrefetchDelay = 10.0f;
    std::optional<bfn::MAXSettings> MAXSettings = bfn::MAXSettings{};
    std::optional<bfn::AmazonSettings> AmazonSettings;
    std::optional<bfn::MediationSettings> MediationSettings = bfn::MediationSettings{};
    bfn::PublisherSignalsSettings PublisherSignals;

    // Checks the two slot layouts, each behind its own prefix.
    void Validate(ValidationResult& result) const override;

    static const engine::JsonFieldTable<AdsConfig>& JsonFields();

private:
    std::optional<std::string> _mediation;
};

// The checks of an ads configuration record; one shared by all records.
class AdsConfigValidator final : public IValidator<AdsConfig> {
public:
    static const AdsConfigValidator& Instance();
    void Validate(const AdsConfig& instance, ValidationResult& result) const override;
};

}  // namespace bfn
