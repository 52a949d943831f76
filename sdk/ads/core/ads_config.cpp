/*
 * Ties the ads configuration records to their JSON form and checks the finished record. Each
 * record hands out one table pairing JSON keys with members, and tables nest: AdsConfig's leads to
 * placements, those to restrictions, and so on down to single rules. Banner positions go through a
 * codec of their own because they may be text or a number. Validation is separate from reading and
 * looks only at the two slot layouts. The tables are function-local statics, built on first use
 * and shared afterwards.
 */
#include "sdk/ads/core/ads_config.h"

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "sdk/core/validation/validatable.h"

namespace bfn {

using engine::JsonField;
using engine::MakeJsonFields;

engine::Json BannerPositionJsonCodec::Write(const BannerPosition& value, engine::JsonWriteContext&) {
    switch (value) {
        case BannerPosition::Top:
            return "top";
        case BannerPosition::Bottom:
            return "bottom";
    }
    // Reached by a value that is neither enumerator, such as a number Read took over unchanged; 7
    // is written back as 7.
    return static_cast<int>(value);
}

// Accepts both forms that Write produces, so a written value reads back as the same position.
void BannerPositionJsonCodec::Read(const engine::Json& json, BannerPosition& value) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        // The match is exact and case-sensitive: "top" gives Top, but "Top" or "centre" gives 0.
        // The unknown text itself is not kept, so writing such a record afterwards gives the
        // number 0.
        value = text == "top" ? BannerPosition::Top : text == "bottom" ? BannerPosition::Bottom : BannerPosition{};
        return;
    }
    int number = 0;
    // Anything that is not a string is left to the int codec, which decides how other JSON types
    // are treated.
    engine::JsonCodec<int>::Read(json, number);
    // The number is not checked against the enumerators, so code using a position must be ready
    // for a value that is neither Top nor Bottom.
    value = static_cast<BannerPosition>(number);
}

const engine::JsonFieldTable<NewcomersRestriction>& NewcomersRestriction::JsonFields() {
    using T = NewcomersRestriction;
    // The keys are the contract with the configuration documents: a member can be renamed freely,
    // a key cannot. The last key is spelled with "timer" while its member begins with Time.
    static const auto table = MakeJsonFields<T>(JsonField("first_session_only", &T::FirstSessionOnly),
                                                JsonField("block_first_impressions", &T::BlockFirstImpressions),
                                                JsonField("block_first_seconds", &T::BlockFirstSeconds),
                                                JsonField("timer_counts_in_background", &T::TimeCountsInBackground));
    return table;
}

const engine::JsonFieldTable<Rule>& Rule::JsonFields() {
    using T = Rule;
    // One flat table serves every rule type, so the keys of a "time_based" rule and those of a
    // "custom" one sit side by side, and Type tells which of them matter.
    static const auto table = MakeJsonFields<T>(
        JsonField("type", &T::Type), JsonField("min_time_between_interstitials", &T::MinTimeBetweenInterstitials),
        JsonField("min_time_adjustment", &T::MinTimeAdjustment), JsonField("min_time_multiplier", &T::MinTimeMultiplier),
        JsonField("min_time_min_value", &T::MinTimeMinValue), JsonField("min_time_max_value", &T::MinTimeMaxValue),
        JsonField("min_time_placements", &T::MinTimePlacements), JsonField("key", &T::Key),
        JsonField("min_count_between_interstitials", &T::MinCountBetweenInterstitials),
        JsonField("timer_counts_in_background", &T::TimerCountsInBackground),
        JsonField("reset_timer_after_rewarded_video", &T::ResetTimerAfterRewardedVideo),
        JsonField("reset_timer_after_interstitial", &T::ResetTimerAfterInterstitial),
        JsonField("min_time_between_interstitials_per_network", &T::MinTimeBetweenInterstitialsPerNetwork));
    return table;
}

const engine::JsonFieldTable<Group>& Group::JsonFields() {
    static const auto table =
        MakeJsonFields<Group>(JsonField("operator", &Group::Operator), JsonField("rules", &Group::Rules));
    return table;
}

const engine::JsonFieldTable<FrequencyRestrictions>& FrequencyRestrictions::JsonFields() {
    using T = FrequencyRestrictions;
    // The key "rules" holds groups at this level and single rules one level down. In
    // {"operator":"and","rules":[{"operator":"or","rules":[{"type":"custom"}]}]} the outer list
    // gives one Group, whose own list gives one Rule.
    static const auto table = MakeJsonFields<T>(JsonField("operator", &T::Operator), JsonField("rules", &T::Groups));
    return table;
}

const engine::JsonFieldTable<ImpressionRestrictions>& ImpressionRestrictions::JsonFields() {
    static const auto table =
        MakeJsonFields<ImpressionRestrictions>(JsonField("min_cpm_value", &ImpressionRestrictions::MinCpmValue));
    return table;
}

const engine::JsonFieldTable<Restrictions>& Restrictions::JsonFields() {
    using T = Restrictions;
    // Each part is optional on its own, so a document may carry any mix of the three.
    static const auto table = MakeJsonFields<T>(JsonField("newcomers_restrictions", &T::NewcomersRestrictions),
                                                JsonField("ad_frequency_restrictions", &T::FrequencyRestrictions),
                                                JsonField("impression_restrictions", &T::ImpressionRestrictions));
    return table;
}

const engine::JsonFieldTable<PlacementConfig>& PlacementConfig::JsonFields() {
    using T = PlacementConfig;
    // The key "interstitial" holds the whole restrictions record, not a flag or an ad unit.
    static const auto table = MakeJsonFields<T>(JsonField("interstitial_probability", &T::InterstitialProbability),
                                                JsonField("interstitial_back_to_back_frequency", &T::BackToBackFrequency),
                                                JsonField("interstitial", &T::Restrictions));
    return table;
}

const engine::JsonFieldTable<NewcomersCpmRestriction>& NewcomersCpmRestriction::JsonFields() {
    using T = NewcomersCpmRestriction;
    static const auto table = MakeJsonFields<T>(
        JsonField("initial_floor", &T::InitialFloor), JsonField("static_decrease", &T::StaticDecrease),
        JsonField("multiplier_decrease", &T::MultiplierDecrease),
        JsonField("applies_for_first_n_ad_checks", &T::AppliesForFirstNAdChecks));
    return table;
}

const engine::JsonFieldTable<NetworkRankingMultiplier>& NetworkRankingMultiplier::JsonFields() {
    // The rankings sit one level down under "interstitial", as a map from text to a multiplier
    // that keeps the document's order.
    static const auto table = MakeJsonFields<NetworkRankingMultiplier>(
        JsonField("interstitial", &NetworkRankingMultiplier::InterstitialRankings));
    return table;
}

const engine::JsonFieldTable<Badge>& Badge::JsonFields() {
    // A badge has no members to map; the empty table is still needed so that the map in
    // BadgesConfig can use Badge as its value type.
    static const auto table = MakeJsonFields<Badge>();
    return table;
}

const engine::JsonFieldTable<BadgesConfig>& BadgesConfig::JsonFields() {
    static const auto table = MakeJsonFields<BadgesConfig>(JsonField("badges", &BadgesConfig::Badges));
    return table;
}

const engine::JsonFieldTable<PauseDurationToResumeWithAd>& PauseDurationToResumeWithAd::JsonFields() {
    using T = PauseDurationToResumeWithAd;
    // The two bounds are taken as given; nothing here checks that min is not above max.
    static const auto table = MakeJsonFields<T>(JsonField("min", &T::Min), JsonField("max", &T::Max));
    return table;
}

const engine::JsonFieldTable<MAXSettings>& MAXSettings::JsonFields() {
    using T = MAXSettings;
    // Both platforms' ids are read on either platform, and choosing between them is left to the
    // code that uses the record.
    static const auto table =
        MakeJsonFields<T>(JsonField("selective_init", &T::SelectiveInit), JsonField("ios_banner_id", &T::IosBannerId),
                          JsonField("android_banner_id", &T::AndroidBannerId));
    return table;
}

const engine::JsonFieldTable<AmazonSettings>& AmazonSettings::JsonFields() {
    using T = AmazonSettings;
    static const auto table = MakeJsonFields<T>(
        JsonField("ios_sdk_key", &T::IosSdkKey), JsonField("android_sdk_key", &T::AndroidSdkKey),
        JsonField("ios_banner_id", &T::IosBannerId), JsonField("android_banner_id", &T::AndroidBannerId),
        JsonField("ios_leaderboard_id", &T::IosLeaderboardId),
        JsonField("android_leaderboard_id", &T::AndroidLeaderboardId),
        JsonField("ios_interstitial_id", &T::IosInterstitialId),
        JsonField("android_interstitial_id", &T::AndroidInterstitialId));
    return table;
}

const engine::JsonFieldTable<LiftoffSettings>& LiftoffSettings::JsonFields() {
    using T = LiftoffSettings;
    static const auto table =
        MakeJsonFields<T>(JsonField("ios_app_id", &T::IosAppId), JsonField("android_app_id", &T::AndroidAppId));
    return table;
}

// A default AdsConfig contains a default MediationSettings, which contains one of these, so
// creating any AdsConfig also loads the defaults resource.
InMobiSettings::InMobiSettings() {
    // Read on every construction: records are made rarely (once per
    // configuration update), and a test may point the resources elsewhere.
    const auto defaults = engine::Resources::LoadJson(DefaultsResource);
    // A resource that is absent or is not a JSON object leaves AccountId empty instead of failing
    // the construction.
    if (!defaults || !defaults->is_object()) return;
    const auto it = defaults->find(DefaultAccountIdMember);
    // The type is checked first because get<std::string> throws on any other JSON type; a member
    // holding 42, for example, is ignored and the id stays empty.
    if (it != defaults->end() && it->is_string()) AccountId = it->get<std::string>();
}

const engine::JsonFieldTable<InMobiSettings>& InMobiSettings::JsonFields() {
    // The key here is "account_id", while the packaged defaults use DefaultAccountIdMember. Both
    // fill the same field: the constructor runs first, and a value read through this table then
    // replaces the packaged one.
    static const auto table = MakeJsonFields<InMobiSettings>(JsonField("account_id", &InMobiSettings::AccountId));
    return table;
}

const engine::JsonFieldTable<MediationSettings>& MediationSettings::JsonFields() {
    using T = MediationSettings;
    static const auto table = MakeJsonFields<T>(JsonField("liftoff", &T::Liftoff), JsonField("inmobi", &T::InMobi));
    return table;
}

// The checks live in the validator, so calling it directly or through the record gives the same
// result.
void AdsConfig::Validate(ValidationResult& result) const { AdsConfigValidator::Instance().Validate(*this, result); }

const engine::JsonFieldTable<AdsConfig>& AdsConfig::JsonFields() {
    using T = AdsConfig;
    // Being a member of AdsConfig lets this function name the private _mediation, which has no
    // setter. The two banner positions name their codec explicitly; without it the texts "top" and
    // "bottom" would not be mapped. Several keys differ from their members, such as "max" for
    // MAXSettings and "ad_request_refresh_period" for RefreshPeriod, so search by key when tracing
    // a setting from a document.
    static const auto table = MakeJsonFields<T>(
        JsonField("mediation", &T::_mediation),
        JsonField("brightfen_ads", &T::BrightfenAds),
        JsonField("placements", &T::Placements), JsonField("ad_request_refresh_period", &T::RefreshPeriod),
        JsonField("ad_request_refresh_period_increment_value", &T::RefreshPeriodIncrementValue),
        JsonField("ad_request_refresh_period_max_value", &T::RefreshPeriodMaxValue),
        JsonField("enable_banners", &T::EnableBanners), JsonField("enable_banners_landscape", &T::EnableBannersLandscape),
        JsonField<BannerPositionJsonCodec>("banner_position", &T::BannerPosition),
        JsonField<BannerPositionJsonCodec>("banner_position_landscape", &T::BannerPositionLandscape),
        JsonField("badges_config", &T::BadgesConfig),
        JsonField("pause_duration_to_resume_with_ad", &T::PauseDurationToResumeWithAd),
        JsonField("ads_enable_rewarded_instead_interstitial", &T::EnableRewardedInsteadInterstitial),
        JsonField("ads_enable_interstitial_instead_rewarded", &T::EnableInterstitialInsteadRewarded),
        JsonField("newcomers_cpm_restrictions", &T::NewcomersCpmRestriction),
        JsonField("banner_cpm_floor", &T::BannerCpmFloor),
        JsonField("interstitial_adslots", &T::InterstitialAdSlots),
        JsonField("rewarded_video_adslots", &T::RewardedAdSlots),
        JsonField("network_ranking_multiplier", &T::NetworkRankingMultiplier),
        JsonField("interstitial_request_throttling", &T::InterstitialRequestThrottlingThreshold),
        JsonField("rewarded_video_request_throttling", &T::RewardedVideoRequestThrottlingThreshold),
        JsonField("interstitial_prefetch_delay", &T::InterstitialPrefetchDelay),
        JsonField("rewarded_video_prefetch_delay", &T::RewardedVideoPrefetchDelay),
        JsonField("max", &T::MAXSettings), JsonField("amazon", &T::AmazonSettings),
        JsonField("mediation_settings", &T::MediationSettings),
        JsonField("publisher_signals", &T::PublisherSignals));
    return table;
}

const AdsConfigValidator& AdsConfigValidator::Instance() {
    // The validator holds no state, so one constant instance can serve all records.
    static const AdsConfigValidator validator;
    return validator;
}

void AdsConfigValidator::Validate(const AdsConfig& instance, ValidationResult& result) const {
    // A layout missing from the configuration is skipped and counts as valid. Both layouts report
    // into the same result, and the prefix tells which one a message belongs to.
    if (instance.InterstitialAdSlots)
        ValidatableExtensions::ValidateWithPrefix(*instance.InterstitialAdSlots, result, "InterstitialAdSlots");
    if (instance.RewardedAdSlots)
        ValidatableExtensions::ValidateWithPrefix(*instance.RewardedAdSlots, result, "RewardedAdSlots");
}

}  // namespace bfn
