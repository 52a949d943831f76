/*
 * Tests the provider that plays its own configured video creatives: how it chooses one by weight
 * or in turn, when it refuses a request, and what it reports as a show starts, fails or closes. A
 * test passes a configuration to Up() or Update(), then requests and shows ads through `own`.
 * Provider events and the callbacks given to a show go into the one `events` list, so comparing it
 * checks their order too. Closing goes through the player's canvas and needs frames to pass.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/prefab_registry.h"
#include "sdk/ads/core/selection/cpm_floor_provider.h"
#include "sdk/ads/core/slots/ad_unit_settings.h"
#include "sdk/ads/providers/brightfen/video_canvas.h"
#include "sdk/ads/providers/brightfen/video_player.h"
#include "tests/sdk/ads/providers/brightfen/own_video_ads_test_support.h"

namespace {

class BrightfenAdProviderTest : public bfn_test::OwnVideoAdsTest {
protected:
    // Three creatives over the three clips.
    std::string ThreeCreatives(float a, float b, float c, const std::string& rules) const {
        // The floats are the weights of a, b and c. The rules argument is JSON text for further
        // members of the block and may be empty.
        return Block({{"a", Url("/v/a.mp4"), a}, {"b", Url("/v/b.mp4"), b}, {"c", Url("/v/c.mp4"), c}}, rules);
    }
    // The creative id of the last event, which must be a load.
    std::string Chosen() const {
        // There must be an event already, so this relies on a request reporting its outcome before
        // it returns.
        const std::string& last = events.back();
        EXPECT_NE(last.find("AdLoaded "), std::string::npos) << last;
        // The creative id follows the last space: "InterstitialAdLoaded u a" gives "a".
        return last.substr(last.rfind(' ') + 1);
    }
    std::string RequestInterstitial() {
        own->RequestInterstitial("u", -1.0f, nullptr);
        return Chosen();
    }
    void ShowInterstitial() {
        own->ShowInterstitial("u", [this] { events.push_back("callback"); });
    }
    void CloseTheCanvas() {
        // Without a canvas the rest is skipped, but only this helper returns and the test body
        // runs on.
        ASSERT_NE(own->Player()->videoCanvas(), nullptr);
        StepFrames(12, kFrame);
        own->Player()->videoCanvas()->RequestClose();
        // The close is asked for above and takes effect as this frame runs.
        StepFrame(kFrame);
    }
};

TEST_F(BrightfenAdProviderTest, AWeightedChoiceWalksTheRunningSumWithTheLastAsFallback) {
    std::vector<std::pair<float, float>> ranges;
    float draw = 0.0f;
    // With weights 1, 0 and 3 the running sums are 1, 1 and 4, and the first sum not below the
    // draw wins. A draw of 1.5 passes both ones and stops at 4, which is c.
    const struct {
        float a, b, c;
        float draw;
        const char* chosen;
    } cases[] = {
        {1, 0, 3, 1.0f, "a"},  // at the first sum, included
        {1, 0, 3, 1.5f, "c"},  // the zero weight never takes a draw
        {1, 0, 3, 4.0f, "c"},  // the top of the range
        {1, 0, 3, 9.0f, "c"},  // beyond it: the last
        {0, 0, 0, 0.0f, "a"},  // no weight at all: the first
    };
    Up(ConfigWith(ThreeCreatives(1, 0, 3, R"("enable_probability": true)")));
    // Replaces the random draw and records the bounds it is asked for. It refers to locals of this
    // test, so no weighted choice may happen after the body returns.
    own->SetWeightDraw([&](float min, float max) {
        ranges.emplace_back(min, max);
        return draw;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("draw ") + engine::FormatInvariant(c.draw));
        Update(ConfigWith(ThreeCreatives(c.a, c.b, c.c, R"("enable_probability": true)")));
        ranges.clear();
        draw = c.draw;
        EXPECT_EQ(RequestInterstitial(), c.chosen);
        // One choice makes exactly one draw, from zero to the sum of the weights: 0 to 4 for the
        // first four cases, 0 to 0 for the last.
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(ranges[0], std::make_pair(0.0f, c.a + c.b + c.c));
    }
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[BFNSDK][Ads][Brightfen] Selected brightfen ad by probability 1.5 from (0, 4) range"));
}

TEST_F(BrightfenAdProviderTest, InTurnTheChoiceCyclesAndEveryChoiceMovesTheSharedCounter) {
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose);
    Up(ConfigWith(ThreeCreatives(1, 1, 1, "")));
    std::vector<std::string> chosen;
    // The counter runs from 0 to 8 and its remainder by three picks the creative, so the ninth
    // request, at index 8, takes number 2, which is c. The log prints the counter itself, not the
    // remainder.
    for (int i = 0; i < 9; ++i) chosen.push_back(RequestInterstitial());
    EXPECT_EQ(chosen, (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "a", "b", "c"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Ads][Brightfen] Selected brightfen ad by index 8"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[BFNSDK][Ads][Brightfen]  > c " + Url("/v/c.mp4") + " 1"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[BFNSDK][Ads][Brightfen]    a " + Url("/v/a.mp4") + " 1"));

    // A rewarded choice takes the next turn, and its load names it.
    own->RequestRewardedVideo("r", -1.0f, nullptr);
    // Index 9 leaves remainder 0, so the rewarded video gets a.
    EXPECT_EQ(Last(), "RewardedAdLoaded r a");
    // Index 10 leaves remainder 1. Had the interstitials kept a counter of their own, this request
    // would have returned a.
    EXPECT_EQ(RequestInterstitial(), "b");
    // b leaves: the show chooses again, at the next turn (11) over a and c.
    Update(ConfigWith(Block({{"a", Url("/v/a.mp4")}, {"c", Url("/v/c.mp4")}})));
    // A selection is valid only while its creative is still configured; b is gone, so the
    // interstitial has none until the show.
    EXPECT_FALSE(own->SelectedInterstitialCreative().has_value());
    EXPECT_TRUE(own->SelectedRewardedVideoCreative().has_value()) << "a is still configured";
    ShowInterstitial();
    EXPECT_TRUE(log().Contains(
        engine::LogLevel::Info,
        "[BFNSDK][Ads][Brightfen] Selected interstitial creative was invalidated, selecting another one"));
    // Index 11 over two creatives leaves remainder 1, the second of them, which is c.
    EXPECT_EQ(Last(), "InterstitialAdShown u c");
    EXPECT_EQ(own->CurrentCreativeId(), "c");
}

TEST_F(BrightfenAdProviderTest, TheSessionLimitBlocksInterstitialsOnlyUntilTheNextSession) {
    Up(ConfigWith(Block({{"a", Url("/v/a.mp4")}}, R"("per_session_impression_limit": 2)")));
    // Each round completes one impression; a request alone does not count as one.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(RequestInterstitial(), "a");
        ShowInterstitial();
        CloseTheCanvas();
    }
    EXPECT_EQ(own->InterstitialImpressionsThisSession(), 2);
    own->RequestInterstitial("u", -1.0f, nullptr);
    // The limit is applied at the request, before a creative is chosen, so the caller gets a
    // failed load and not a failed show.
    EXPECT_EQ(Last(), "InterstitialAdFailedToLoad u: Session impression limit reached");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[BFNSDK][Ads][Brightfen] Session impression limit reached: 2 >= 2"));
    own->RequestRewardedVideo("r", -1.0f, nullptr);
    EXPECT_EQ(Last(), "RewardedAdLoaded r a") << "rewarded videos are never limited";

    // A new session sets the count back to zero, so the same request succeeds again.
    proxy->sessionStarted.Raise();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Ads][Brightfen] Reset session impression counter"));
    EXPECT_EQ(RequestInterstitial(), "a");
}

TEST_F(BrightfenAdProviderTest, NoLimitAboveZeroNeverBlocks) {
    for (const char* limit : {"0", "-1"}) {
        SCOPED_TRACE(limit);
        // The second pass must drop the manager of the first before Up() builds another; on the
        // first pass there is none and this does nothing.
        manager.reset();
        Up(ConfigWith(Block({{"a", Url("/v/a.mp4")}}, std::string(R"("per_session_impression_limit": )") + limit)));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(RequestInterstitial(), "a");
            ShowInterstitial();
            CloseTheCanvas();
        }
        // A fourth request after three impressions still loads. Comparing the count with the limit
        // alone would have blocked the very first one, since 0 >= 0.
        EXPECT_EQ(RequestInterstitial(), "a");
    }
}

TEST_F(BrightfenAdProviderTest, AShowThatCannotStartCountsNoImpressionAndRunsTheCallbackOnce) {
    Up(ConfigWith(Block({{"a", Url("/v/a.mp4")}}, R"("per_session_impression_limit": 1)")));
    // A prefab without the canvas now answers to the canvas's template name, so creating the
    // canvas throws inside the show.
    engine::PrefabRegistry::Register(bfn::BrightfenAdsCanvas::TemplateName, engine::Prefab{"Empty", nullptr});
    EXPECT_EQ(RequestInterstitial(), "a");
    // Drops the load event, so the list compared below begins with the show.
    events.clear();
    ShowInterstitial();
    // On a failed start the callback runs before the failure event, whereas at a normal close it
    // runs after the hidden event.
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "InterstitialAdFailedToDisplay u: Error showing interstitial ad"}));
    EXPECT_TRUE(log().ContainsSubstring(engine::LogLevel::Exception, "Cannot create BrightfenAdsCanvas"));
    EXPECT_EQ(own->InterstitialImpressionsThisSession(), 0);
    // Reports a close although no show is up. A callback that was still stored would run after the
    // hidden event and become the last entry.
    own->OnInterstitialClosed(true);
    EXPECT_EQ(events.back(), "InterstitialAdHidden u a") << "a stray close runs no callback again";
    EXPECT_EQ(RequestInterstitial(), "a") << "the limit of 1 is not reached";
}

TEST_F(BrightfenAdProviderTest, AShowAfterItsCreativeLeftWithNoClipLeftFailsAfterTheCallback) {
    Up(ConfigWith(Block({{"a", Url("/v/a.mp4")}})));
    EXPECT_EQ(RequestInterstitial(), "a");
    // The only creative left points to a clip that does not exist, so the show finds its selection
    // invalid and has nothing to replace it with.
    Update(ConfigWith(Block({{"gone", Url("/v/missing.mp4")}})));
    events.clear();
    ShowInterstitial();
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "InterstitialAdFailedToDisplay u: No valid creative selected"}));
    EXPECT_EQ(own->Player()->videoCanvas(), nullptr);

    // This request fails too and leaves no selection. The configuration then regains a playable
    // clip, so the show has to choose for itself.
    own->RequestRewardedVideo("r", -1.0f, nullptr);
    events.clear();
    Update(ConfigWith(Block({{"a", Url("/v/a.mp4")}})));
    own->ShowRewardedVideo("r", [this](bool rewarded) { events.push_back(rewarded ? "reward" : "no reward"); });
    // Neither callback text appears yet, because the video is still playing.
    EXPECT_EQ(events, (std::vector<std::string>{"RewardedAdShown r a"})) << "chosen again at the show";
}

TEST_F(BrightfenAdProviderTest, ARewardedVideoEarnsItsRewardOnlyWhenClosedByThePlayer) {
    Up(ConfigWith(Block({{"a", Url("/v/a.mp4")}})));
    // Clears both records after the request, so that they hold the events of the show and not
    // those of the load.
    const auto show = [this] {
        own->RequestRewardedVideo("r", -1.0f, nullptr);
        events.clear();
        infos.clear();
        own->ShowRewardedVideo("r", [this](bool rewarded) { events.push_back(rewarded ? "reward" : "no reward"); });
    };
    show();
    StepFrames(3, kFrame);
    own->Player()->videoCanvas()->RequestClick();
    CloseTheCanvas();
    // The reward callback comes last, after the hidden event; the click in between does not affect
    // the reward.
    EXPECT_EQ(events, (std::vector<std::string>{"RewardedAdShown r a", "RewardedAdClicked r a", "RewardedAdHidden r a",
                                                "reward"}));
    // Own ads report no revenue and no auction, in contrast to ads bought through a network.
    for (const bfn::AdInfo& info : infos) {
        EXPECT_EQ(info.NetworkName, "brightfen");
        EXPECT_EQ(info.Revenue, 0.0);
        EXPECT_FALSE(info.AuctionId.has_value());
    }
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][Ads][BrightfenAd] Rewarded clicked, opening URL"));

    show();
    // Makes playback fail after the show has started, so both a shown and a failed event are
    // expected.
    video.failWith = "decoder gave up";
    StepFrames(2, kFrame);
    // A failure during playback still ends with the hidden event and the callback, so the caller
    // is not left waiting; it just earns no reward.
    EXPECT_EQ(events, (std::vector<std::string>{"RewardedAdShown r a", "RewardedAdFailedToDisplay r: decoder gave up",
                                                "RewardedAdHidden r a", "no reward"}));
    EXPECT_EQ(own->Player()->videoCanvas(), nullptr);
}

TEST_F(BrightfenAdProviderTest, AThrowingCallbackAtTheCloseRunsOnceAndIsLogged) {
    Up(ConfigWith(Block({{"a", Url("/v/a.mp4")}})));
    EXPECT_EQ(RequestInterstitial(), "a");
    int calls = 0;
    own->ShowInterstitial("u", [&] {
        // Counted before the throw, so a run that fails is counted as well.
        ++calls;
        throw std::runtime_error("host broke");
    });
    // Returns normally, because the provider catches the callback's exception and logs its
    // message.
    CloseTheCanvas();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[BFNSDK][Ads][Brightfen] Error closing interstitial: host broke"));
    own->OnInterstitialClosed(true);
    EXPECT_EQ(calls, 1) << "cleared after its one run";
}

TEST_F(BrightfenAdProviderTest, WithoutCreativesBothUnitsHaveTheEmptyIdAndEveryRequestFails) {
    // Covers a missing block as well as a block whose creative list is empty.
    for (const std::string& block : {std::string(), std::string(R"({"interstitials": {"creatives": []}})")}) {
        SCOPED_TRACE(block);
        manager.reset();
        events.clear();
        Up(ConfigWith(block));
        const auto& interstitial = own->InterstitialAdSlotLayout()->AdUnits();
        const auto& rewarded = own->RewardedAdSlotLayout()->AdUnits();
        // Each layout keeps one unit even without creatives; the empty id marks it as not
        // configured.
        ASSERT_EQ(interstitial.size(), 1u);
        ASSERT_EQ(rewarded.size(), 1u);
        EXPECT_EQ(interstitial[0]->Settings()->AdUnitId(), "");
        EXPECT_EQ(rewarded[0]->Settings()->AdUnitId(), "");
        EXPECT_FALSE(interstitial[0]->IsConfigured());
        own->RequestInterstitial("u", -1.0f, nullptr);
        EXPECT_EQ(Last(), "InterstitialAdFailedToLoad u: No suitable creative available");
        own->RequestRewardedVideo("r", -1.0f, nullptr);
        EXPECT_EQ(Last(), "RewardedAdFailedToLoad r: No suitable creative available");
    }
    // Configured, both units take the one id, with the floor of -1 and the tag "default".
    Update(ConfigWith(Block({{"a", Url("/v/a.mp4")}})));
    for (const auto* layout : {own->InterstitialAdSlotLayout().get(), own->RewardedAdSlotLayout().get()}) {
        const auto& unit = layout->AdUnits().at(0);
        // The rewarded unit carries the interstitial's id as well, so the id alone does not tell
        // the two formats apart.
        EXPECT_EQ(unit->Settings()->AdUnitId(), "brightfen_interstitial");
        EXPECT_EQ(unit->Tag(), "default");
        EXPECT_EQ(unit->Mediation(), "brightfen");
        EXPECT_EQ(unit->CpmFloorProvider()->CpmFloor(), -1.0f);
    }
}

TEST_F(BrightfenAdProviderTest, TheManagersOwnSlotLoadsTheOwnInterstitial) {
    Up(ConfigWith(Block({{"a", Url("/v/a.mp4")}})));
    // The configuration gives the manager a single interstitial loader, the one for the provider's
    // own slot.
    ASSERT_EQ(manager->RootInterstitialLoaders().size(), 1u);
    manager->RequestInterstitial();
    // This request goes through the manager, so the unit id and the floor of -1 in the log come
    // from the provider's slot layout and not from the test.
    EXPECT_EQ(Last(), "InterstitialAdLoaded brightfen_interstitial a");
    EXPECT_TRUE(manager->HasCachedInterstitial());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                               "[BFNSDK][Ads][Brightfen] Request interstitial \"brightfen_interstitial\" cpm: -1"));
}

}  // namespace
