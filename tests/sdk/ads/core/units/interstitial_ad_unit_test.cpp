/*
 * Checks interstitial and rewarded units made by a scripted provider: the analytics events they
 * send, when a request is skipped, how they rank and what they keep of an ad. A test brings the
 * manager up with Up, makes units through the fixture, calls Request, and then plays the network's
 * part by raising the provider's load, fail, expire or hide events. Results are read from the
 * recorded analytics events, the log and the unit's own getters. Units must be made after Up, and
 * a request must come before the load or failure that answers it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/decimal.h"
#include "engine/text/date_time.h"
#include "sdk/ads/core/units/interstitial_ad_unit.h"
#include "sdk/ads/core/units/placements.h"
#include "tests/sdk/ads/core/slots/slot_test_support.h"

namespace {

using bfn_test::CueAdProvider;

// Units made by the two helpers share one slot name and one request slot id, so a test can look
// for the same values in the events of both kinds.
class InterstitialAdUnitTest : public bfn_test::AdSlotsTest {
protected:
    std::shared_ptr<bfn::IAdUnit> Interstitial(const std::string& id) {
        // The tag is derived from the id, so unit "i" has the tag "tag-i", which the payload
        // checks look for.
        auto unit = provider->GetInterstitialAdUnit(id, "tag-" + id, nullptr);
        unit->SetAdSlotId("slot");
        unit->SetRequestSlotId(slotId);
        return unit;
    }
    std::shared_ptr<bfn::IAdUnit> Rewarded(const std::string& id) {
        auto unit = provider->GetRewardedVideoAdUnit(id, "tag-" + id, nullptr);
        unit->SetAdSlotId("slot");
        unit->SetRequestSlotId(slotId);
        return unit;
    }

    // Sorted, so that a comparison does not depend on the order in which the payload was filled. A
    // test that cares about that order has to walk the payload itself.
    std::vector<std::string> KeysOf(const std::shared_ptr<bfn::AnalyticsEvent>& event) const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : event->Payload) keys.push_back(key);
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    // Needs at least one recorded event, since back() on an empty vector is undefined.
    std::shared_ptr<bfn::AnalyticsEvent> LastEvent() const { return proxy->analytics->events.back(); }

    // Generated once per test, as gtest builds a new fixture for each. The units hold the same
    // pointer, so slotId->Get() is the value their events should carry.
    std::shared_ptr<bfn::AdStats::RequestSlotId> slotId = [] {
        auto id = std::make_shared<bfn::AdStats::RequestSlotId>();
        id->Generate();
        return id;
    }();
};

// Adds the six keys expected on each of these events to the ones particular to a case. Sorting
// comes before unique, which drops only neighbouring duplicates; a case that names adunit_tag
// itself still ends up with it once.
std::vector<std::string> Sorted(std::vector<std::string> keys) {
    keys.insert(keys.end(), {"adunit", "adunit_tag", "mediation", "ad_slot_id", "funnel_id", "request_slot_id"});
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

TEST_F(InterstitialAdUnitTest, EachEventCarriesItsKeysAndTheUnitDecoration) {
    Up("");
    auto interstitial = Interstitial("i");
    auto rewarded = Rewarded("r");
    struct Case {
        const char* event;
        std::function<void()> act;
        std::vector<std::string> keys;
    };
    // The order matters, as the cases share two units and each starts where the last one left
    // them: request, load, expire, then a new request that fails. Moving a case could turn its
    // request into a skipped one that sends no event.
    const std::vector<Case> cases = {
        {"Ad_Request_Interstitial", [&] { interstitial->Request(2); }, Sorted({"count", "retry_count", "cpm_floor"})},
        {"Ad_Request_Success_Interstitial",
         [&] {
             // The auction id is put on the ad by hand, which is why this case expects the
             // auction_id key while the rewarded success, loaded without one, does not.
             auto ad = CueAdProvider::Ad("i", 0.01);
             ad.AuctionId = "auc";
             provider->InterstitialAdLoaded.Raise(ad);
         },
         Sorted({"count", "time", "adunit_tag", "cpm_floor", "network", "creative_id", "revenue", "auction_id"})},
        {"Ad_Expired_Interstitial", [&] { provider->InterstitialAdExpired.Raise("i"); }, Sorted({"network"})},
        {"Ad_Request_FailedToLoad_Interstitial",
         [&] {
             // This request sends an event of its own; the failure's event comes after it and is
             // the one LastEvent reads.
             interstitial->Request(0);
             provider->Fail("i", "auc");
         },
         Sorted({"count", "time", "cpm_floor", "error", "auction_id"})},
        {"Ad_Request_Rewarded", [&] { rewarded->Request(0); }, Sorted({"count", "retry_count", "cpm_floor"})},
        {"Ad_Request_Success_Rewarded", [&] { provider->LoadRewarded("r"); },
         Sorted({"count", "time", "adunit_tag", "cpm_floor", "network", "creative_id", "revenue"})},
        {"Ad_Expired_Rewarded", [&] { provider->RewardedAdExpired.Raise("r"); }, Sorted({"network"})},
        {"Ad_Request_FailedToLoad_Rewarded",
         [&] {
             // The failure is given an auction id just as the interstitial one is, yet the
             // rewarded event is expected without the auction_id key.
             rewarded->Request(0);
             provider->FailRewarded("r", "auc");
         },
         Sorted({"count", "time", "cpm_floor", "error"})},
    };
    for (const Case& c : cases) {
        c.act();
        // An assertion rather than an expectation: with the wrong event the later cases would
        // start from the wrong state, so the test stops here.
        ASSERT_EQ(LastEvent()->Name, c.event);
        EXPECT_EQ(KeysOf(LastEvent()), c.keys) << c.event;
        EXPECT_EQ(*LastEvent()->Payload.Find("request_slot_id"), bfn::AnalyticsValue(slotId->Get())) << c.event;
        EXPECT_EQ(*LastEvent()->Payload.Find("mediation"), bfn::AnalyticsValue("cue")) << c.event;
    }
    const auto success = proxy->analytics->Named("Ad_Request_Success_Interstitial").at(0);
    // The type held matters as well as the number: revenue travels as a decimal, the floor as a
    // float, the time as a double and the funnel id as a 32-bit integer.
    EXPECT_TRUE(success->Payload.Find("revenue")->Is<engine::Decimal>());
    EXPECT_TRUE(success->Payload.Find("cpm_floor")->Is<float>());
    EXPECT_TRUE(success->Payload.Find("time")->Is<double>());
    EXPECT_TRUE(success->Payload.Find("funnel_id")->Is<std::int32_t>());
    EXPECT_EQ(*success->Payload.Find("adunit_tag"), bfn::AnalyticsValue("tag-i"));
    // The 2 is the argument given to Request in the first case.
    EXPECT_EQ(*proxy->analytics->Named("Ad_Request_Interstitial").at(0)->Payload.Find("retry_count"),
              bfn::AnalyticsValue(std::int32_t{2}));
}

// Interstitial requests run a, b, a and are counted 1, 2, 3, while the one rewarded request starts
// its own count at 1. Funnel ids are drawn from one sequence for both kinds: a gets 1, b 2, r 3,
// and the second request of a gets 4.
TEST_F(InterstitialAdUnitTest, CountsRunPerKindAndFunnelIdsAcrossBoth) {
    Up("");
    auto a = Interstitial("a");
    auto b = Interstitial("b");
    auto r = Rewarded("r");
    a->Request(0);
    b->Request(0);
    r->Request(0);
    // Ends the load of a. Without this its second request would be skipped and there would be no
    // third count.
    provider->Fail("a");
    a->Request(0);
    std::vector<std::int32_t> counts;
    for (const auto& event : proxy->analytics->Named("Ad_Request_Interstitial"))
        counts.push_back(std::get<std::int32_t>(*event->Payload.Find("count")));
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(*proxy->analytics->Named("Ad_Request_Rewarded").at(0)->Payload.Find("count"),
              bfn::AnalyticsValue(std::int32_t{1}));
    EXPECT_EQ(*proxy->analytics->Named("Ad_Request_Interstitial").at(0)->Payload.Find("funnel_id"),
              bfn::AnalyticsValue(std::int32_t{1}))
        << "the first request of an install";
    // The new request replaced the id 1 that the unit had from its first one.
    EXPECT_EQ(a->FunnelId(), 4);
}

// Unit a asks at 0 s and b at 1 s, and both are answered at 1.5 s, so the events say 1500 and 500
// milliseconds. A start time shared by the units would give 500 for both.
TEST_F(InterstitialAdUnitTest, TimeIsMeasuredFromThatUnitsLastRequest) {
    Up("");
    engine::DateTime now = engine::DateTime::UtcNow();
    // The clock reads the local variable by reference, so moving now moves the time the units see.
    engine::DateTime::SetUtcClock([&] { return now; });
    auto a = Interstitial("a");
    auto b = Interstitial("b");
    a->Request(0);
    now = now + engine::DateTime::Ticks(engine::DateTime::TicksPerSecond);
    b->Request(0);
    now = now + engine::DateTime::Ticks(engine::DateTime::TicksPerSecond / 2);
    provider->Load("a");
    provider->Fail("b");
    EXPECT_DOUBLE_EQ(std::get<double>(*proxy->analytics->Named("Ad_Request_Success_Interstitial").at(0)->Payload.Find("time")),
                     1500.0);
    EXPECT_DOUBLE_EQ(
        std::get<double>(*proxy->analytics->Named("Ad_Request_FailedToLoad_Interstitial").at(0)->Payload.Find("time")),
        500.0);
}

// A skipped request still logs its first line, then a second one with the three flags that explain
// the skip. It sends no event and does not reach the provider.
TEST_F(InterstitialAdUnitTest, ASecondRequestWhileLoadingIsSkipped) {
    Up("");
    auto a = Interstitial("a");
    a->Request(0);
    // Cleared after the first request, so that the lines compared below come from the second
    // alone.
    log().Clear();
    const std::size_t events = proxy->analytics->events.size();
    a->Request(0);
    EXPECT_EQ(AdsLines(), (std::vector<std::string>{
                              "[BFNSDK][Ads] Request interstitial (cue,\"a\",int)",
                              "[BFNSDK][Ads] Request interstitial skipped: configured=True loading=True loaded=False",
                          }));
    EXPECT_EQ(proxy->analytics->events.size(), events);
    // The one request recorded is the first; the skipped one never got this far.
    EXPECT_EQ(provider->requests.size(), 1u);

    // An empty id makes a unit unconfigured, which blocks the request even though nothing is
    // loading or loaded.
    auto unconfigured = Rewarded("");
    log().Clear();
    unconfigured->Request(0);
    EXPECT_EQ(AdsLines(), (std::vector<std::string>{
                              "[BFNSDK][Ads] Request rewarded video (cue,\"\",rv)",
                              "[BFNSDK][Ads] Request rewarded video skipped: configured=False loading=False loaded=False",
                          }));
    EXPECT_EQ(proxy->analytics->events.size(), events);
}

// Both units listen to the same provider events, so each has to pick out those with its own id.
TEST_F(InterstitialAdUnitTest, UnitsOfOneProviderHearOnlyTheirOwnIds) {
    Up("");
    auto a = Interstitial("a");
    auto b = Interstitial("b");
    a->Request(0);
    b->Request(0);
    std::vector<std::string> heard;
    // The handlers are the same on both units, so a unit reacting to the other's event would add
    // an extra entry to heard.
    for (const auto& unit : {a, b}) {
        unit->OnLoaded.Add([&](bfn::IAdUnit& u, const bfn::AdInfo&) { heard.push_back("loaded " + u.AdUnitId()); });
        unit->OnFailedToLoad.Add([&](bfn::IAdUnit& u, const bfn::ErrorInfo&) { heard.push_back("failed " + u.AdUnitId()); });
    }
    // The answers come in the opposite order to the requests, which shows that the id decides and
    // not the turn.
    provider->Load("b");
    provider->Fail("a");
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded b", "failed a"}));
    EXPECT_TRUE(b->IsLoaded());
    EXPECT_FALSE(a->IsLoaded());
    // A failure ends the loading state too, which leaves the unit free to ask again.
    EXPECT_FALSE(a->IsLoading());
}

// Both ads earn 0.01 and come from the network "half", whose multiplier of 0.5 is configured for
// interstitials. The interstitial therefore ranks at 0.01 * 0.5 = 0.005 and the rewarded unit
// stays at 0.01.
TEST_F(InterstitialAdUnitTest, TheNetworkMultiplierRanksOnlyInterstitials) {
    Up(R"("network_ranking_multiplier": {"interstitial": {"half": 0.5}})");
    auto interstitial = Interstitial("i");
    auto rewarded = Rewarded("r");
    interstitial->Request(0);
    rewarded->Request(0);
    provider->Load("i", 0.01, "half");
    provider->RewardedAdLoaded.Raise(CueAdProvider::Ad("r", 0.01, "half"));
    EXPECT_DOUBLE_EQ(interstitial->RankingRevenue(), 0.005);
    EXPECT_DOUBLE_EQ(rewarded->RankingRevenue(), 0.01);
    // The description spells out the factors in use, so the network part is there for the
    // interstitial and absent for the rewarded unit.
    EXPECT_EQ(interstitial->RankingRevenueDescription(), "0.01 * 1 * 0.5 (half)");
    EXPECT_EQ(rewarded->RankingRevenueDescription(), "0.01 * 1");
    EXPECT_EQ(interstitial->ToString(), "(cue,\"i\",int)");
    EXPECT_EQ(rewarded->ToString(), "(cue,\"r\",rv)");
}

// With no reward earned the rewarded callback gets false, while the interstitial one gets true.
// Both results are checked without stepping a frame, so the callbacks must have run by then.
TEST_F(InterstitialAdUnitTest, ARewardedShowPassesTheRewardAndAnInterstitialAlwaysTrue) {
    Up("");
    provider->rewardEarned = false;
    auto interstitial = Interstitial("i");
    auto rewarded = Rewarded("r");
    interstitial->Request(0);
    rewarded->Request(0);
    provider->Load("i");
    provider->LoadRewarded("r");
    std::vector<bool> results;
    interstitial->Show([&](bool shown) { results.push_back(shown); });
    rewarded->Show([&](bool earned) { results.push_back(earned); });
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FALSE(interstitial->IsLoaded()) << "a shown unit no longer counts";
    EXPECT_FALSE(rewarded->IsLoaded());
}

// Hiding an ad puts the unit's info back to the empty one for its id. A display failure raised
// after that is still logged and passed on, although the unit holds no ad any more.
TEST_F(InterstitialAdUnitTest, HiddenAndDisplayFailuresForgetTheAd) {
    Up("");
    auto unit = Interstitial("i");
    unit->Request(0);
    provider->Load("i", 0.02);
    EXPECT_DOUBLE_EQ(unit->AdInfo().Revenue, 0.02);
    std::vector<std::string> heard;
    // Listeners get the info of the ad that was hidden, so the creative id is there for them even
    // though the unit has forgotten it.
    unit->OnHidden.Add([&](bfn::IAdUnit&, const bfn::AdInfo& info) { heard.push_back("hidden " + info.CreativeId); });
    unit->OnFailedToDisplay.Add([&](bfn::IAdUnit&, const bfn::ErrorInfo& e) { heard.push_back("display " + e.Message); });
    provider->InterstitialAdHidden.Raise(CueAdProvider::Ad("i", 0.02));
    // The empty info keeps the id "i", so the unit can still be told apart by it.
    EXPECT_EQ(unit->AdInfo(), bfn::AdInfo::Empty("i"));
    provider->InterstitialAdFailedToDisplay.Raise(bfn::ErrorInfo{"i", std::nullopt, "broken"});
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden creative", "display broken"}));
    EXPECT_TRUE(Logged("[BFNSDK][Ads] Failed to display interstitial (cue,\"i\",int)"));
}

// Given a null payload, the helper returns a new one. The keys are compared unsorted here, so the
// order in which they are added is part of what is checked.
TEST_F(InterstitialAdUnitTest, TheUnitPayloadDescribesTheLoadedAd) {
    Up("");
    auto unit = Rewarded("r");
    unit->Request(0);
    provider->LoadRewarded("r", 0.02);
    const auto payload = bfn::AnalyticsHelper::SetAdUnitAnalyticsPayload(nullptr, *unit);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *payload) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_type", "cpm_floor", "adunit_tag", "mediation", "ranking_revenue",
                                              "ad_slot_id", "adunit", "network", "creative_id", "revenue"}));
    EXPECT_EQ(*payload->Find("ad_type"), bfn::AnalyticsValue("rewarded"));
    // No floor provider is set in this test, and the payload then carries -1 rather than leaving
    // the key out.
    EXPECT_EQ(*payload->Find("cpm_floor"), bfn::AnalyticsValue(-1.0f));
    // Ranking revenue is compared as a double, while the plain revenue below it is a decimal.
    EXPECT_EQ(*payload->Find("ranking_revenue"), bfn::AnalyticsValue(0.02));
    EXPECT_TRUE(payload->Find("revenue")->Is<engine::Decimal>());
    EXPECT_EQ(*payload->Find("ad_slot_id"), bfn::AnalyticsValue("slot"));
}

TEST_F(InterstitialAdUnitTest, PlacementsKnowTheAlwaysShowId) {
    EXPECT_EQ(bfn::Placements::InterstitialAlwaysShow.Id, "debug_always_show");
    ASSERT_EQ(bfn::Placements::GetAllRewardedVideoPlacements().size(), 1u);
    EXPECT_EQ(bfn::Placements::GetAllRewardedVideoPlacements()[0].Id, "debug_always_show");
    // Compares addresses: both calls must return the same list, not a fresh copy each time.
    EXPECT_EQ(&bfn::Placements::GetAllInterstitialPlacements(), &bfn::Placements::GetAllInterstitialPlacements());
}

}  // namespace
