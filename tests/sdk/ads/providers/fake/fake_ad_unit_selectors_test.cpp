/*
 * Checks where the fake units land in the list when the manager selects an ad. Each table case
 * sets the switches and loaded flags, loads the real units, and compares the selected ids in order
 * together with the swap_reason parameter. A loaded fake unit of the selected kind goes first;
 * failing that, the other kind's fake unit stands in if swaps are allowed and it is loaded.
 * Otherwise the list stays as the wrapped selection ranked it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "sdk/ads/providers/fake/fake_ad_unit_selectors.h"
#include "tests/sdk/ads/providers/fake/fake_ad_test_support.h"

namespace {

// One selection of one kind. "Own" is the kind selected, "other" the kind a
// swap may bring in; the real units u1 (interstitial) and r1 (rewarded)
// take part as the wrapped selector ranks them.
struct SelectionCase {
    const char* name;
    bool rewardedSelection;
    bool debugMode;
    bool enabled;
    bool fakeOwnLoaded;
    bool swapAllowed;
    bool fakeOtherLoaded;
    bool realOtherBeatsOwn;  // the wrapped selection itself swaps, for "cpm"
    // The ids in list order with one space between them, as Ids joins them.
    const char* expectedUnits;
    // Empty means that the parameter must be absent, not that it holds an empty text.
    std::optional<std::string> expectedSwapReason;
};

std::ostream& operator<<(std::ostream& out, const SelectionCase& c) { return out << c.name; }

class FakeAdSelectionTest : public bfn_test::FakeAdTest, public ::testing::WithParamInterface<SelectionCase> {};

std::string Ids(const bfn::AdUnitList& units) {
    std::string ids;
    // The space goes in front of each id but the first, so two units give
    // "fake_interstitial_adunit u1" and an empty list gives an empty string.
    for (const auto& unit : units) ids += (ids.empty() ? "" : " ") + unit->AdUnitId();
    return ids;
}

TEST_P(FakeAdSelectionTest, TheFakeUnitGoesFirstOnlyWhenAllowedEnabledAndLoaded) {
    const SelectionCase& c = GetParam();
    Options options;
    options.debugMode = c.debugMode;
    options.enabled = c.enabled;
    (c.rewardedSelection ? options.interstitialInsteadRewarded : options.rewardedInsteadInterstitial) = c.swapAllowed;
    Up(options);
    const auto own = c.rewardedSelection ? fake->RewardedVideoUnit() : fake->InterstitialUnit();
    const auto other = c.rewardedSelection ? fake->InterstitialUnit() : fake->RewardedVideoUnit();
    // Up has already loaded both fake units through auto load, so the case's flags must be set
    // after it.
    own->SetIsLoaded(c.fakeOwnLoaded);
    other->SetIsLoaded(c.fakeOtherLoaded);
    // The real unit of the selected kind is loaded in every case, so the fake one has to get ahead
    // of an ad that could be shown.
    LoadReal(c.rewardedSelection ? "r1" : "u1", 0.001);
    // Revenue of 0.005 against 0.001 makes the wrapped selection put the other kind first, so an
    // interstitial selection gives "r1 u1" instead of "u1 r1".
    if (c.realOtherBeatsOwn) LoadReal(c.rewardedSelection ? "u1" : "r1", 0.005);

    auto params = std::make_shared<bfn::AnalyticsDictionary>();
    const bfn::AdUnitList* units =
        c.rewardedSelection ? manager->SelectRewardedVideoAdUnit(params) : manager->SelectInterstitialAdUnit(params);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(Ids(*units), c.expectedUnits);
    const bfn::AnalyticsValue* reason = params->Find("swap_reason");
    if (c.expectedSwapReason) {
        ASSERT_NE(reason, nullptr);
        EXPECT_EQ(*reason, bfn::AnalyticsValue(c.expectedSwapReason->c_str()));
    } else {
        EXPECT_EQ(reason, nullptr);
    }
}

// name, rewarded?, debug, enabled, own loaded, swap allowed, other loaded, real swap, units, swap_reason
INSTANTIATE_TEST_SUITE_P(
    Cases, FakeAdSelectionTest,
    ::testing::Values(
        SelectionCase{"InterstitialOutsideDebugMode", false, false, true, true, true, true, false, "u1 r1", {}},
        SelectionCase{"InterstitialSwitchedOff", false, true, false, true, true, true, false, "u1 r1", {}},
        SelectionCase{"InterstitialLoaded", false, true, true, true, false, true, false,
                      "fake_interstitial_adunit u1", {}},
        SelectionCase{"InterstitialNotLoadedRewardedStandsIn", false, true, true, false, true, true, false,
                      "fake_rewarded_adunit u1 r1", "no_fill"},
        SelectionCase{"InterstitialNotLoadedNoSwapAllowed", false, true, true, false, false, true, false, "u1", {}},
        SelectionCase{"InterstitialNothingFakeLoaded", false, true, true, false, true, false, false, "u1 r1", {}},
        // The wrapped selection's own swap no longer describes the unit shown.
        SelectionCase{"InterstitialLoadedOverARealSwap", false, true, true, true, true, false, true,
                      "fake_interstitial_adunit r1 u1", {}},
        SelectionCase{"InterstitialStandInOverARealSwap", false, true, true, false, true, true, true,
                      "fake_rewarded_adunit r1 u1", "no_fill"},
        SelectionCase{"RewardedOutsideDebugMode", true, false, true, true, true, true, false, "r1 u1", {}},
        SelectionCase{"RewardedSwitchedOff", true, true, false, true, true, true, false, "r1 u1", {}},
        SelectionCase{"RewardedLoaded", true, true, true, true, false, true, false, "fake_rewarded_adunit r1", {}},
        SelectionCase{"RewardedNotLoadedInterstitialStandsIn", true, true, true, false, true, true, false,
                      "fake_interstitial_adunit r1 u1", "no_fill"},
        SelectionCase{"RewardedNotLoadedNoSwapAllowed", true, true, true, false, false, true, false, "r1", {}},
        SelectionCase{"RewardedLoadedOverARealSwap", true, true, true, true, true, false, true,
                      "fake_rewarded_adunit u1 r1", {}}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

class FakeAdSelectorTest : public bfn_test::FakeAdTest {};

TEST_F(FakeAdSelectorTest, WithoutParametersTheStandInStillGoesFirst) {
    Options options;
    options.rewardedInsteadInterstitial = true;
    Up(options);
    // Leaves the rewarded unit, loaded by auto load, as the only fake unit that can go first.
    fake->InterstitialUnit()->SetIsLoaded(false);
    // With null there is no place to write a swap reason, and the selection must work all the
    // same.
    const bfn::AdUnitList* units = manager->SelectInterstitialAdUnit(nullptr);
    ASSERT_NE(units, nullptr);
    ASSERT_FALSE(units->empty());
    EXPECT_EQ(units->front()->AdUnitId(), bfn::FakeAdProvider::FakeRewardedAdUnit);
    EXPECT_TRUE(manager->HasCachedInterstitial());
}

}  // namespace
