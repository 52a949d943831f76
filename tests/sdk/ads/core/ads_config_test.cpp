/*
 * Pins down how JSON text becomes an ads configuration: the values used when members are missing,
 * the reading and writing of banner positions, nested records and the errors for wrongly typed
 * members. The tests parse small literals through AdsConfigFrom and then inspect the resulting
 * object. One literal is also run through validation, and one is written back to JSON text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "sdk/ads/core/ads_config.h"
#include "sdk/core/validation/validatable.h"
#include "tests/sdk/ads/core/ads_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::BannerPosition;
using bfn_test::AdsConfigFrom;

class AdsConfigTest : public lexiburst::test::EngineTest {};

TEST_F(AdsConfigTest, AnEmptyObjectGivesTheDefaults) {
    const auto config = AdsConfigFrom("{}");
    EXPECT_EQ(config->Mediation(), std::nullopt);
    EXPECT_FALSE(config->Placements.has_value()) << "every interstitial check passes";
    EXPECT_FALSE(config->EnableBanners);
    // Compared as a number because the enum's numeric value is what is being fixed; 0 is also what
    // unknown names fall back to in the next test.
    EXPECT_EQ(static_cast<int>(config->BannerPosition), 0);
    EXPECT_FLOAT_EQ(config->RefreshPeriod, 20.0f);
    EXPECT_FLOAT_EQ(config->RefreshPeriodIncrementValue, 0.0f);
    EXPECT_FLOAT_EQ(config->RefreshPeriodMaxValue, 20.0f);
    EXPECT_FLOAT_EQ(config->InterstitialPrefetchDelay, 0.0f);
    EXPECT_FLOAT_EQ(config->RewardedVideoPrefetchDelay, 10.0f);
    EXPECT_FLOAT_EQ(config->BannerCpmFloor, -1.0f);
    EXPECT_FLOAT_EQ(config->InterstitialRequestThrottlingThreshold, -1.0f);
    EXPECT_FLOAT_EQ(config->RewardedVideoRequestThrottlingThreshold, -1.0f);
    // Absent optional records stay empty, unlike the mediation records further down, which exist
    // even when the JSON doesn't mention them.
    EXPECT_FALSE(config->InterstitialAdSlots.has_value());
    EXPECT_FALSE(config->RewardedAdSlots.has_value());
    EXPECT_FALSE(config->BrightfenAds.has_value());
    EXPECT_FALSE(config->AmazonSettings.has_value());
    // ASSERT rather than EXPECT, since the next line reads through the optional and the test has
    // to stop if it is empty.
    ASSERT_TRUE(config->MAXSettings.has_value()) << "an empty record";
    EXPECT_FALSE(config->MAXSettings->SelectiveInit);
    ASSERT_TRUE(config->MediationSettings.has_value());
    ASSERT_TRUE(config->MediationSettings->Liftoff.has_value());
    ASSERT_TRUE(config->MediationSettings->InMobi.has_value());
    EXPECT_EQ(config->MediationSettings->InMobi->AccountId, "0f0e0d0c0b0a09080706050403020100")
        << "the packaged default account";
}

TEST_F(AdsConfigTest, BannerPositionsReadByName) {
    struct Case {
        const char* json;
        int expected;
    };
    // Known names map to 1 and 2, an unknown or empty name falls back to 0 without an error, and a
    // plain number is taken as the enum value, so 2 gives the same as "bottom".
    for (const Case& c : std::vector<Case>{{R"("top")", 1}, {R"("bottom")", 2}, {R"("left")", 0}, {R"("")", 0}, {"2", 2}}) {
        // The case text is pasted in as raw JSON, which is why the string cases carry their own
        // quotes and the number doesn't.
        const auto config = AdsConfigFrom(std::string(R"({"banner_position": )") + c.json + "}");
        EXPECT_EQ(static_cast<int>(config->BannerPosition), c.expected) << c.json;
    }
    // Writing uses the name even though reading also takes numbers. The search text has no space
    // after the colon, so it relies on compact output.
    const std::string written = engine::ToJsonText(*AdsConfigFrom(R"({"banner_position": "top"})"));
    EXPECT_NE(written.find(R"("banner_position":"top")"), std::string::npos) << written;
}

TEST_F(AdsConfigTest, NestedRecordsKeepTheirDefaultsAndPlacementsTheirOrder) {
    // Most members are left out on purpose, so the checks below can tell values read from the text
    // from defaults filled in at each depth.
    const auto config = AdsConfigFrom(R"({
        "placements": {
            "level_end": {"interstitial_probability": 0.5,
                          "interstitial": {"ad_frequency_restrictions": {"operator": "and",
                                           "rules": [{"operator": "or", "rules": [{"type": "time_based"}]}]}}},
            "app_open": {}
        },
        "mediation_settings": {"inmobi": {"account_id": "00112233445566778899aabbccddeeff"}},
        "interstitial_adslots": {"adslots": {"main": {"parent": null}}}
    })");
    ASSERT_TRUE(config->Placements.has_value());
    // The literal puts level_end before app_open, the reverse of alphabetical order, so a
    // container sorted by key would fail this check.
    std::vector<std::string> order;
    for (const auto& [id, placement] : *config->Placements) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::string>{"level_end", "app_open"})) << "the file's order";

    const bfn::PlacementConfig& appOpen = config->Placements->at("app_open");
    EXPECT_EQ(appOpen.BackToBackFrequency, -1) << "never back-to-back pairs";
    EXPECT_FALSE(appOpen.Restrictions.has_value());
    // The outer "rules" list is read as Groups and the list inside each group as Rules, so this
    // reaches the single time_based rule two levels down.
    const bfn::Rule& rule = config->Placements->at("level_end").Restrictions->FrequencyRestrictions->Groups->at(0).Rules->at(0);
    EXPECT_EQ(rule.Type, "time_based");
    // The rule gives only its type, so the multiplier and both reset flags are defaults: an
    // interstitial resets the timer, a rewarded video doesn't.
    EXPECT_FLOAT_EQ(rule.MinTimeMultiplier, 1.0f);
    EXPECT_TRUE(rule.ResetTimerAfterInterstitial);
    EXPECT_FALSE(rule.ResetTimerAfterRewardedVideo);

    // An account in the JSON replaces the packaged one that an empty object gets.
    EXPECT_EQ(config->MediationSettings->InMobi->AccountId, "00112233445566778899aabbccddeeff");
    ASSERT_TRUE(config->InterstitialAdSlots.has_value());
    ASSERT_EQ(config->InterstitialAdSlots->AdSlots.size(), 1u);
    EXPECT_FALSE(config->InterstitialAdSlots->AdSlots.at("main").Parent.has_value()) << "a null parent is a root slot";
    // A partly filled configuration must still validate, with app_open empty and main having no
    // parent.
    EXPECT_FALSE(bfn::ValidatableExtensions::Validate(*config).IsError());
}

TEST_F(AdsConfigTest, AMemberOfTheWrongKindIsRefused) {
    // An array where an object belongs, and below it a string where a number belongs, throw
    // instead of quietly leaving the default.
    EXPECT_THROW(AdsConfigFrom(R"({"interstitial_adslots": []})"), engine::JsonError);
    EXPECT_THROW(AdsConfigFrom(R"({"ad_request_refresh_period": "soon"})"), engine::JsonError);
}

}  // namespace
