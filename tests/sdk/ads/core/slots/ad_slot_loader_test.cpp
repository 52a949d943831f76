/*
 * Drives slot loaders through whole request passes and checks what they ask for, when they retry
 * and how they take up a changed configuration. A test brings up a manager with Up, starts a pass
 * with a request, and answers each unit through the cue provider. A failure moves the slot to its
 * next unit, and the end of a failed pass schedules a retry that StepFrame lets come due. The
 * provider's request list and the log show the result, so the order of answers and steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "sdk/ads/core/selection/cpm_floor_provider.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"
#include "tests/sdk/ads/core/slots/slot_test_support.h"

namespace {

using bfn_test::AdsConfigFrom;
using engine::LogLevel;

// A parent slot "p" of two units and its child "c" of one.
std::string ParentAndChild(const std::string& parentUnits, const std::string& refresh = "") {
    // `refresh` lands inside slot "p", beside its units. The child keeps the default refresh
    // settings.
    return R"("interstitial_adslots": {"adslots": {
        "p": {"adunits": [)" + parentUnits + R"(])" + (refresh.empty() ? "" : ", " + refresh) + R"(},
        "c": {"parent": "p", "adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "c1"}}]}
    }})";
}

std::string Unit(const std::string& id, const std::string& extra = "") {
    // `extra` goes beside the "adunit" object and not into it, because limits, multipliers and
    // floors belong to the slot's entry for the unit.
    return R"({"adunit": {"mediation": "cue", "android_adunit_id": ")" + id + R"("})" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

class AdSlotLoaderTest : public bfn_test::AdSlotsTest {
protected:
    // Fails every unit the slot asks in turn until a pass ends.
    void FailPass(const std::vector<std::string>& ids) {
        // The ids must be in the order in which the slot asks. Each failure makes it request the
        // next unit at once, so the last request is checked before it is answered. A failed ASSERT
        // leaves this helper only; the calling test runs on.
        for (const auto& id : ids) {
            ASSERT_FALSE(provider->requests.empty());
            ASSERT_EQ(provider->requests.back(), id);
            provider->Fail(id);
        }
    }

    std::vector<std::int32_t> RetryCounts() const {
        std::vector<std::int32_t> counts;
        // There is one event per unit request, so a pass over two units adds the same count twice.
        for (const auto& event : proxy->analytics->Named("Ad_Request_Interstitial"))
            counts.push_back(std::get<std::int32_t>(*event->Payload.Find("retry_count")));
        return counts;
    }
};

TEST_F(AdSlotLoaderTest, FailedPassesBackOffUpToTheCap) {
    Up(ParentAndChild(Unit("u1") + ", " + Unit("u2"),
                      R"("refresh_settings": {"period": 20, "period_increment_value": 10, "period_max_value": 60})"));
    manager->RequestInterstitial();
    EXPECT_EQ(provider->requests, (std::vector<std::string>{"u1"})) << "the child waits for its parent";
    FailPass({"u1", "u2"});
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Ad slot (\"p\",int) retry request in 20 seconds"));

    // The wait starts at 20 seconds, grows by 10 with each failed pass and stays at 60 once it
    // gets there.
    for (const float wait : {20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 60.0f}) {
        const std::size_t asked = provider->requests.size();
        EXPECT_TRUE(Logged("[BFNSDK][Ads] Ad slot (\"p\",int) retry request in " + engine::FormatInvariant(wait) +
                           " seconds"));
        // The two steps stop 0.01 s before and 0.01 s after the due time, which pins the wait from
        // both sides.
        StepFrame(wait - 0.01);
        EXPECT_EQ(provider->requests.size(), asked) << "nothing before " << wait << " s";
        StepFrame(0.02);
        ASSERT_EQ(provider->requests.size(), asked + 1) << "a new pass after " << wait << " s";
        FailPass({"u1", "u2"});
    }
    // Seven passes ran, the first one and six retries, with two units in each. The first pass
    // counts as retry 0.
    EXPECT_EQ(RetryCounts(), (std::vector<std::int32_t>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
}

TEST_F(AdSlotLoaderTest, TheRetryWaitsInRealTimeWhateverTheTimeScale) {
    Up(ParentAndChild(Unit("u1")));
    manager->RequestInterstitial();
    // The time scale is global, so it is put back to 1 at the end; otherwise later tests would run
    // with a stopped clock.
    engine::Time::timeScale = 0.0f;
    FailPass({"u1"});
    StepFrame(19.99);
    EXPECT_EQ(provider->requests.size(), 1u);
    StepFrame(0.02);
    EXPECT_EQ(provider->requests.size(), 2u) << "a stopped game clock does not hold the retry";
    engine::Time::timeScale = 1.0f;
}

TEST_F(AdSlotLoaderTest, ASlotHasOneRetryPendingAtMost) {
    Up(ParentAndChild(Unit("u1")));
    manager->RequestInterstitial();
    FailPass({"u1"});
    // A manual request is not held back by the pending retry: it starts a pass of its own, which
    // fails while the first wait is still running.
    manager->RequestInterstitial();
    FailPass({"u1"});
    const auto retries = [&] {
        const auto lines = AdsLines();
        return std::count(lines.begin(), lines.end(), "[BFNSDK][Ads] Ad slot (\"p\",int) retry request in 20 seconds");
    };
    EXPECT_EQ(retries(), 1) << "the second end of a pass finds the retry pending";
    StepFrame(20.01);
    // Two manual passes and a single retry make three requests. A second scheduled retry would
    // have made a fourth.
    EXPECT_EQ(provider->requests.size(), 3u) << "one pass after the one wait";
}

TEST_F(AdSlotLoaderTest, AUnitAtItsLimitIsSkippedUntilTheSessionStarts) {
    // The different limits make the units drop out one after the other: both are asked in passes
    // one and two, u2 alone in pass three, and neither in pass four.
    Up(ParentAndChild(Unit("u1", R"("request_count_limit": 2)") + ", " + Unit("u2", R"("request_count_limit": 3)")));
    manager->RequestInterstitial();
    FailPass({"u1", "u2"});
    StepFrame(20.01);
    FailPass({"u1", "u2"});
    StepFrame(20.01);
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Ad slot \"p\" adunit (cue,\"u1\",int) request limit (2 < 2) -> False"));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Ad slot \"p\" adunit (cue,\"u2\",int) request limit (2 < 3) -> True"));
    // This also proves that u1 was skipped, since u2 has to be the latest request without any
    // failure of u1 before it.
    FailPass({"u2"});
    StepFrame(20.01);
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Ad slot \"p\" load skipped due to all adunits hit request limit"));
    EXPECT_FALSE(std::dynamic_pointer_cast<bfn::AdSlotLoader>(Slot("p"))->RetryPending()) << "no retry at the limit";
    const std::size_t asked = provider->requests.size();
    StepFrames(3, 30.0);
    EXPECT_EQ(provider->requests.size(), asked);

    // A new session clears the counts of root slots. A child's counts are cleared when its parent
    // loads, as the next test shows. The slot has no retry left at this point, so the test
    // requests again itself.
    proxy->sessionStarted.Raise();
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Reseting request limits for ad slot \"p\""));
    EXPECT_FALSE(Logged("[BFNSDK][Ads] Reseting request limits for ad slot \"c\"")) << "children are not roots";
    manager->RequestInterstitial();
    EXPECT_EQ(provider->requests.back(), "u1");
}

TEST_F(AdSlotLoaderTest, EachParentLoadRestartsTheChildAboveTheParentsPrice) {
    Up(R"("interstitial_adslots": {"adslots": {
        "p": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "u1"}}]},
        "c": {"parent": "p", "adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "c1"},
                                          "request_count_limit": 1}]}}})");
    manager->RequestInterstitial();
    provider->Load("u1", 0.0025);
    ASSERT_EQ(provider->requests, (std::vector<std::string>{"u1", "c1"}));
    // The parent's revenue is per impression and the floor per thousand: 0.0025 * 1000 = 2.5.
    EXPECT_FLOAT_EQ(provider->floors[1], 2.5f);
    // The child's only unit has a limit of 1, so this one failure uses it up and ends the child's
    // requests until a reset.
    provider->Fail("c1");
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Ad slot \"c\" load skipped due to all adunits hit request limit"));

    // Clearing the log makes sure that the reset line found below comes from the second parent
    // load.
    log().Clear();
    // The parent unit loads again without a new request. The load event alone restarts the child,
    // now with a floor of 4.0.
    provider->Load("u1", 0.004);
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Reseting request limits for ad slot \"c\""));
    ASSERT_EQ(provider->requests.size(), 3u) << "the count of the failure was reset";
    EXPECT_EQ(provider->requests[2], "c1");
    EXPECT_FLOAT_EQ(provider->floors[2], 4.0f);
}

TEST_F(AdSlotLoaderTest, AChildWithoutItsParentIsNeverLoaded) {
    Up(R"("interstitial_adslots": {"adslots": {
        "p": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "u1"}}]},
        "c": {"parent": "x", "adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "c1"}}]}}})");
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Failed to find parent adslot \"x\" for adslot \"c\"", LogLevel::Warning));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Incorrect configuration. Adslot \"c\" has invalid parent \"x\"", LogLevel::Warning));
    // The orphan is still built and listed, but it is not a root. Requests start at the roots and
    // no parent load leads to it, so its unit is never asked for.
    EXPECT_EQ(manager->InterstitialAdSlotLoaders().size(), 2u);
    EXPECT_EQ(manager->RootInterstitialLoaders().size(), 1u);
    manager->RequestInterstitial();
    provider->Load("u1");
    EXPECT_EQ(provider->requests, (std::vector<std::string>{"u1"}));
}

TEST_F(AdSlotLoaderTest, ValidationReportsTheFirstErrorAndTheSlotsStillUseTheUnit) {
    Up(R"("interstitial_adslots": {"adslots": {
        "a": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "u"}}]},
        "b": {"adunits": [{"adunit": {"mediation": "cue", "android_adunit_id": "u"}}], "parent": "y"}}})");
    const std::vector<std::string> warnings = AdsLines(LogLevel::Warning);
    // front() on an empty vector is undefined, so the test has to stop here when there is no
    // warning.
    ASSERT_FALSE(warnings.empty());
    // Slot "b" also has an unknown parent, yet the duplicate unit is reported first. The slot that
    // repeats the id is named before the one that had it.
    EXPECT_EQ(warnings.front(), "[BFNSDK][Ads] Incorrect configuration. Adunit \"u\" is added to two adslots: \"b\" and \"a\"");
    EXPECT_EQ(Slot("a")->AdSlotLayout()->AdUnits().size(), 1u);
    EXPECT_EQ(Slot("b")->AdSlotLayout()->AdUnits().size(), 1u);

    bfn::AdSlotsConfig slots;
    // Validating the record directly gives the full list of errors. The empty id occurs in both
    // "a" and "b" without being a duplicate, "d" has a real parent, and the empty parent of "e"
    // counts as none.
    engine::FromJson(engine::ParseJson(R"({"adslots": {
        "a": {"adunits": [{"adunit": {"android_adunit_id": "u"}}, {"adunit": {"android_adunit_id": ""}}]},
        "b": {"adunits": [{"adunit": {"android_adunit_id": "u"}}, {"adunit": {"android_adunit_id": ""}}]},
        "c": {"parent": "x"}, "d": {"parent": "a"}, "e": {"parent": ""}}})"), slots);
    const auto errors = bfn::ValidatableExtensions::Validate(slots).Errors();
    ASSERT_TRUE(errors.has_value());
    EXPECT_EQ(*errors, (std::vector<std::string>{
                           "AdSlotsConfig: Adunit \"u\" is added to two adslots: \"b\" and \"a\"",
                           "AdSlotsConfig: Adslot \"c\" has invalid parent \"x\"",
                       })) << "empty ids and empty parents are fine";
}

TEST_F(AdSlotLoaderTest, ChangedLimitsMultipliersAndFloorsKeepTheUnits) {
    Up(ParentAndChild(Unit("u1") + ", " + Unit("u2")));
    manager->RequestInterstitial();
    FailPass({"u1", "u2"});
    const bfn::AdUnitList before = Slot("p")->AdSlotLayout()->AdUnits();
    ASSERT_EQ(before.size(), 2u);

    // The long prefetch delay is repeated because this configuration is built from its own JSON
    // and does not pass through Up.
    proxy->remoteConfig->Apply(AdsConfigFrom(
        R"({"interstitial_prefetch_delay": 100000, )" +
        ParentAndChild(Unit("u1", R"("ranking_multiplier": 2.0, "request_count_limit": 7, "cpm_floor": {"waterfall": {"lines": [{"type": "fixed", "value": 9}]}})") +
                       ", " + Unit("u2")) + "}"));
    // The retry of the failed pass comes due here, and that new pass is what takes up the changed
    // settings.
    StepFrame(20.01);
    // The lists hold shared pointers, so equality means identical objects, not just equal ids.
    EXPECT_EQ(Slot("p")->AdSlotLayout()->AdUnits(), before) << "the same unit objects";
    EXPECT_EQ(provider->requests.back(), "u1");
    EXPECT_FLOAT_EQ(provider->floors.back(), 9.0f);
    EXPECT_EQ(before[0]->Settings()->RequestCountLimit(), 7);
    EXPECT_DOUBLE_EQ(before[0]->Settings()->RevenueMultiplier(), 2.0);

    provider->Load("u1", 0.01);
    ASSERT_TRUE(before[0]->IsLoaded());
    Slot("p")->AdSlotLayout()->Reload();
    EXPECT_EQ(Slot("p")->AdSlotLayout()->AdUnits(), before);
    EXPECT_TRUE(before[0]->IsLoaded()) << "a refresh keeps the loaded ad";
    // Ranking uses the revenue times the new multiplier: 0.01 * 2.0 = 0.02.
    EXPECT_DOUBLE_EQ(before[0]->RankingRevenue(), 0.02);
}

TEST_F(AdSlotLoaderTest, ReorderedUnitsAreRebuiltAtTheNextPass) {
    Up(ParentAndChild(Unit("u1") + ", " + Unit("u2")));
    manager->RequestInterstitial();
    FailPass({"u1", "u2"});
    const bfn::AdUnitList before = Slot("p")->AdSlotLayout()->AdUnits();
    int oldEvents = 0;
    // The handlers sit on the old units and outlive the rebuild, because `before` keeps those
    // objects alive. A unit still connected to the provider would raise the count.
    for (const auto& unit : before) unit->OnLoaded.Add([&](bfn::IAdUnit&, const bfn::AdInfo&) { ++oldEvents; });

    proxy->remoteConfig->Apply(
        AdsConfigFrom(R"({"interstitial_prefetch_delay": 100000, )" + ParentAndChild(Unit("u2") + ", " + Unit("u1")) + "}"));
    EXPECT_EQ(Slot("p")->AdSlotLayout()->AdUnits(), before) << "nothing changes before the next pass";
    StepFrame(20.01);
    const bfn::AdUnitList after = Slot("p")->AdSlotLayout()->AdUnits();
    ASSERT_EQ(after.size(), 2u);
    // Both entries are "u2", at index 1 before and 0 now. A change of order builds new objects and
    // does not move the old ones.
    EXPECT_NE(after[0], before[1]);
    EXPECT_EQ(after[0]->AdUnitId(), "u2");
    EXPECT_EQ(provider->requests.back(), "u2");
    provider->Load("u2");
    provider->Load("u1");
    EXPECT_EQ(oldEvents, 0) << "destroyed units hear nothing";
    EXPECT_FALSE(before[1]->IsLoaded());
    EXPECT_TRUE(after[0]->IsLoaded());
}

TEST_F(AdSlotLoaderTest, AnUnsupportedMediationLeavesTheOtherUnits) {
    Up(R"("interstitial_adslots": {"adslots": {"p": {"adunits": [
        {"adunit": {"mediation": "nobody", "android_adunit_id": "n1"}},
        {"adunit": {"mediation": "cue", "android_adunit_id": "u1"}}]}}})");
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Unsupported mediation \"nobody\" for interstitial ad unit \"n1\"", LogLevel::Warning));
    // The unit that cannot be built leaves no gap: u1 is the slot's first and only unit.
    ASSERT_EQ(Slot("p")->AdSlotLayout()->AdUnits().size(), 1u);
    manager->RequestInterstitial();
    EXPECT_EQ(provider->requests, (std::vector<std::string>{"u1"}));
}

TEST_F(AdSlotLoaderTest, ASlotWithoutConfiguredUnitsSaysSo) {
    // The entry has a mediation but no unit id, which is not enough to count as configured.
    Up(R"("rewarded_video_adslots": {"adslots": {"r": {"adunits": [{"adunit": {"mediation": "cue"}}]}}})");
    manager->RequestRewardedVideo();
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Ad slot \"r\" has no adunits configured"));
    EXPECT_TRUE(provider->requests.empty());
}

TEST_F(AdSlotLoaderTest, AnEntryOfTheWrongKindFailsTheRecordsRead) {
    // An object in place of the unit array, or text in place of a number, makes the whole read
    // throw. The bad entry is not skipped or given a default.
    EXPECT_THROW(AdsConfigFrom(R"({"interstitial_adslots": {"adslots": {"p": {"adunits": {}}}}})"), engine::JsonError);
    EXPECT_THROW(AdsConfigFrom(R"({"interstitial_adslots": {"adslots": {"p": {"adunits": [
        {"adunit": {"android_adunit_id": "u"}, "request_count_limit": "two"}]}}}})"),
                 engine::JsonError);
}

TEST_F(AdSlotLoaderTest, ExtraUnitKeysReachTheSettings) {
    // "tag" is a key the record knows and is read through Tag(). "bid_floor" and "mode" are kept
    // as extra data and fetched by name and type.
    Up(R"("interstitial_adslots": {"adslots": {"p": {"adunits": [
        {"adunit": {"mediation": "cue", "android_adunit_id": "u1", "tag": "t", "bid_floor": 1.5, "mode": "x"}}]}}})");
    const auto& unit = Slot("p")->AdSlotLayout()->AdUnits().at(0);
    EXPECT_EQ(unit->Tag(), "t");
    EXPECT_DOUBLE_EQ(unit->Settings()->Get<double>("bid_floor", 0.0), 1.5);
    EXPECT_EQ(unit->Settings()->Get<std::string>("mode", ""), "x");
    EXPECT_EQ(unit->Settings()->Get<int>("mode", 4), 4) << "a value of another kind gives the default";
    EXPECT_EQ(unit->Settings()->Get<int>("missing", 4), 4);
    const auto* entry = dynamic_cast<const bfn::CustomAdUnitSettings*>(unit->Settings().get());
    ASSERT_NE(entry, nullptr);
    EXPECT_DOUBLE_EQ(entry->AdUnitData().AdUnit.GetCustomData<double>("bid_floor", 0.0), 1.5);
    EXPECT_EQ(entry->AdUnitData().AdUnit.GetCustomData<std::string>("tag", "none"), "none") << "known keys are not extras";

    // Settings can also stand alone, with the id coming from a function. Without a slot entry the
    // request limit reads -1 and the multiplier 1.0.
    bfn::AdUnitSettings own([] { return std::string("own"); }, nullptr, engine::ParseJson(R"({"n": 3})"));
    EXPECT_EQ(own.AdUnitId(), "own");
    EXPECT_EQ(own.RequestCountLimit(), -1);
    EXPECT_DOUBLE_EQ(own.RevenueMultiplier(), 1.0);
    EXPECT_EQ(own.Get<int>("n", 0), 3);
    EXPECT_EQ(own.Get<int>("m", 9), 9);
}

}  // namespace
