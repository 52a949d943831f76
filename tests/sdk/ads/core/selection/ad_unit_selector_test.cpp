/*
 * Checks the order in which ad units are selected for showing, and when one kind of ad takes the
 * place of the other. A test calls Up to build a manager from the Slots JSON, gives units a loaded
 * ad with LoadUnit, then compares the ids of the selected list. Up has to come first, because
 * LoadUnit walks the slots of the manager it creates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/core/selection/ad_unit_selector.h"
#include "tests/sdk/ads/core/slots/slot_test_support.h"

namespace {

// Interstitial slots "a" (a1, a2) and "b" (b1), rewarded slot "r" (r1).
std::string Slots(const std::string& extra = "") {
    // These are bare JSON members without outer braces, since Up wraps them in an object. `extra`
    // must be given in the same form.
    return R"("interstitial_adslots": {"adslots": {
        "a": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "a1"}},
                          {"adunit": {"mediation": "cue", "android_adunit_id": "a2"}}]},
        "b": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "b1"}}]}}},
      "rewarded_video_adslots": {"adslots": {
        "r": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "r1"}}]}}})" +
           (extra.empty() ? "" : ", " + extra);
}

// A null list gives an empty vector, so null and empty look alike here. The last test compares the
// pointer itself for that reason.
std::vector<std::string> Ids(const bfn::AdUnitList* units) {
    std::vector<std::string> ids;
    if (units)
        for (const auto& unit : *units) ids.push_back(unit->AdUnitId());
    return ids;
}

class AdUnitSelectorTest : public bfn_test::AdSlotsTest {
protected:
    // Loads the unit of that id through its slot's own request.
    void LoadUnit(const std::string& id, double revenue, bool rewarded = false) {
        for (const auto* list : {&manager->InterstitialAdSlotLoaders(), &manager->RewardedVideoAdSlotLoaders()})
            for (const auto& loader : *list)
                for (const auto& unit : loader->AdSlotLayout()->AdUnits())
                    if (unit->AdUnitId() == id) unit->Request(0);
        // The provider raises separate events for the two kinds, so `rewarded` has to match the
        // kind of slot that holds the id.
        if (rewarded) provider->LoadRewarded(id, revenue);
        else provider->Load(id, revenue);
    }
};

TEST_F(AdUnitSelectorTest, LoadedUnitsComeFirstAndEqualRevenuesKeepSlotOrder) {
    Up(Slots());
    LoadUnit("b1", 0.002);
    LoadUnit("a2", 0.002);
    // b1 was loaded first, yet a2 leads: both earn 0.002, and slot "a" stands before "b". The
    // unloaded a1 goes last although it is configured first.
    EXPECT_EQ(Ids(manager->SelectInterstitialAdUnit()), (std::vector<std::string>{"a2", "b1", "a1"}));
    LoadUnit("a1", 0.003);
    EXPECT_EQ(Ids(manager->SelectInterstitialAdUnit()), (std::vector<std::string>{"a1", "a2", "b1"}));
    EXPECT_TRUE(manager->HasCachedInterstitial());
    EXPECT_FALSE(manager->HasCachedRewardedVideo());
}

TEST_F(AdUnitSelectorTest, NothingLoadedStillGivesTheListInCollectionOrder) {
    Up(Slots());
    EXPECT_EQ(Ids(manager->SelectInterstitialAdUnit()), (std::vector<std::string>{"a1", "a2", "b1"}));
    EXPECT_EQ(Ids(manager->SelectRewardedVideoAdUnit()), (std::vector<std::string>{"r1"}));
    EXPECT_FALSE(manager->HasCachedInterstitial());
}

TEST_F(AdUnitSelectorTest, ASwapNamesItsReason) {
    struct Case {
        const char* name;
        double interstitialRevenue;  // 0: none loaded
        double rewardedRevenue;
        std::string first;
        std::string reason;  // empty: no swap_reason
    };
    const std::vector<Case> cases = {
        {"only a rewarded ad", 0.0, 0.001, "r1", "no_fill"},
        {"the rewarded ad earns more", 0.001, 0.002, "r1", "cpm"},
        {"the interstitial earns more", 0.003, 0.002, "a1", ""},
    };
    for (const Case& c : cases) {
        // Each case starts with a new proxy and provider, so requests and loads of the previous
        // case cannot reach the manager that Up builds next.
        proxy = std::make_shared<bfn_test::FakeProxy>();
        provider = std::make_shared<bfn_test::CueAdProvider>();
        Up(Slots(R"("ads_enable_rewarded_instead_interstitial": true)"));
        if (c.interstitialRevenue > 0) LoadUnit("a1", c.interstitialRevenue);
        LoadUnit("r1", c.rewardedRevenue, true);
        auto params = std::make_shared<bfn::AnalyticsDictionary>();
        // The earlier value shows both outcomes: a swap replaces "old", while a selection without
        // a swap leaves it in place.
        params->Set("swap_reason", "old");
        const auto ids = Ids(manager->SelectInterstitialAdUnit(params));
        // With the swap enabled the list holds both kinds: r1 along with a1, a2 and b1.
        ASSERT_EQ(ids.size(), 4u) << c.name;
        EXPECT_EQ(ids.front(), c.first) << c.name;
        EXPECT_EQ(params->size(), 1u) << c.name << ": one swap_reason, overwritten";
        EXPECT_EQ(*params->Find("swap_reason"), bfn::AnalyticsValue(c.reason.empty() ? "old" : c.reason)) << c.name;
    }
}

TEST_F(AdUnitSelectorTest, TheRewardedSelectorSwapsTheOtherWay) {
    Up(Slots(R"("ads_enable_interstitial_instead_rewarded": true)"));
    LoadUnit("b1", 0.001);
    auto params = std::make_shared<bfn::AnalyticsDictionary>();
    // The loaded b1 leads. Among the unloaded units the requested kind comes first, so r1 stands
    // before a1 and a2.
    EXPECT_EQ(Ids(manager->SelectRewardedVideoAdUnit(params)), (std::vector<std::string>{"b1", "r1", "a1", "a2"}));
    EXPECT_EQ(*params->Find("swap_reason"), bfn::AnalyticsValue("no_fill"));
    EXPECT_EQ(Ids(manager->SelectRewardedVideoAdUnit(nullptr)).front(), "b1") << "no parameters, no trouble";
}

TEST_F(AdUnitSelectorTest, TheBestUnitFallsBackToTheFirstConfiguredOne) {
    Up(R"("interstitial_adslots": {"adslots": {"a": {"adunits": [
        {"adunit": {"mediation": "cue"}}, {"adunit": {"mediation": "cue", "android_adunit_id": "a2"}},
        {"adunit": {"mediation": "cue", "android_adunit_id": "a3"}}]}}})");
    const auto& slots = manager->InterstitialAdSlotLoaders();
    // Nothing is loaded yet, so revenue cannot decide. The first unit has no id and is passed over
    // in favour of a2.
    EXPECT_EQ(bfn::AdUnitSelectorHelper::SelectAdUnitWithMaximumRevenue(slots)->AdUnitId(), "a2");
    LoadUnit("a3", 0.001);
    EXPECT_EQ(bfn::AdUnitSelectorHelper::SelectAdUnitWithMaximumRevenue(slots)->AdUnitId(), "a3");
    EXPECT_EQ(bfn::AdUnitSelectorHelper::SelectAdUnitWithMaximumRevenue(bfn::AdUnitList{}), nullptr);
    // When no unit in the list has an id, the first one is still returned. Null is kept for the
    // empty list.
    bfn::AdUnitList unconfigured = {slots[0]->AdSlotLayout()->AdUnits()[0]};
    EXPECT_EQ(bfn::AdUnitSelectorHelper::SelectAdUnitWithMaximumRevenue(unconfigured), unconfigured[0]);
}

TEST_F(AdUnitSelectorTest, NothingIsCachedBeforeInitialisation) {
    bfn::AdManager idle(proxy);
    EXPECT_FALSE(idle.HasCachedInterstitial());
    EXPECT_FALSE(idle.HasCachedRewardedVideo());
    EXPECT_EQ(idle.SelectInterstitialAdUnit(), nullptr);
}

}  // namespace
