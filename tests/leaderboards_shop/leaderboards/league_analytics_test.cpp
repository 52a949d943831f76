/*
 * Plays one fixed story of two leagues and checks which analytics events it leaves behind. The
 * story runs three ways: with a host and no effects queue, with a host and a queue, and with no
 * host. The league commands change the world's save, and a recorder shared with the fake composer
 * collects what reaches the host. The host has to be up before the leagues are played, or nothing
 * is recorded.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "leaderboards_shop/leaderboards/create_league_cmd.h"
#include "leaderboards_shop/leaderboards/finish_league_cmd.h"
#include "leaderboards_shop/leaderboards/league_analytics.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/leaderboards_shop/leaderboards/leaderboard_test_fixtures.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Json;

class LeagueAnalyticsTest : public test::EngineTest {
protected:
    // A failed assertion here ends only this helper, not the test that called it.
    void BringUpRecordingHost() {
        auto* builder = test::CreateHostBuilder([this](HostComposerTable& table) {
            table.Set<bfn::AnalyticsComposer>(std::make_shared<test::FakeAnalyticsComposer>(analytics));
        });
        ASSERT_TRUE(test::BringUp(*builder));
        // Drops whatever the bring-up itself sent, so that the tests see only what came after it.
        analytics->events.clear();
    }

    // Name, Data and Payload of each league event sent.
    std::vector<Json> Sent() const {
        // Turning the data and payload into JSON lets whole events be compared by value, nulls
        // included; the order of sending is kept.
        std::vector<Json> sent;
        for (const auto& event : analytics->events)
            if (event->Name == "Event_Start" || event->Name == "Event_End")
                sent.push_back(Json{{"name", event->Name},
                                    {"data", bfn::ToJson(event->Data)},
                                    {"payload", bfn::ToJson(event->Payload)}});
        return sent;
    }

    // A first league in Bronze, finished in 3rd place of 4 with 40 stars,
    // then 100 stars in the next, which promote at the next day.
    void PlayTwoLeagues() {
        for (const auto& [guid, score] : std::vector<std::pair<std::string, float>>{
                 {"a", 1.0f}, {"b", 2.0f}, {"c", 3.0f}})
            world.Add(test::MakeBot(guid, score));
        // Has to follow the adding of the bots: MakeBot gave them no league, and the lines below
        // write through the league pointers of both the bots and the player.
        InitialiseLeaguesCmd::Execute(world.Context());
        world.Bot("a").league->leagueStars = 50;
        world.Bot("b").league->leagueStars = 45;
        world.Bot("c").league->leagueStars = 10;
        world.data.league->starsEarned = 40;
        FinishLeagueCmd::Execute(world.Context());
        // The outcome is read from the league just finished, so this cannot move above
        // FinishLeagueCmd. The dates are passed in; world.now itself stays put.
        CreateLeagueCmd::Execute(world.Context(), world.now.AddDays(7), world.data.league->pendingLeagueCompletionOutcome);
        // Exactly the tier's autoPromotionStars, so the simulation one day into this league
        // promotes the player without waiting for its end.
        world.data.league->starsEarned = 100;
        SimulatePlayerLeagueAutoPromotionCmd::Execute(world.Context(), world.now.AddDays(8), true);
    }

    // Level 12 is the world's totalLevelProgress; the count is the number of leagues started so
    // far.
    static Json Start(const char* tier, int count) {
        return Json{{"name", "Event_Start"},
                    {"data", {{"argument_type", nullptr}, {"argument_value", "Leagues"}}},
                    {"payload", {{"AnalyticsContentData", Json::object()}, {"level", 12}, {"tier", tier},
                                 {"event_count", count}}}};
    }
    // The stars travel as missions_completed. The count is of finished leagues, which an auto
    // promotion does not raise, so both end events in the story carry 1.
    static Json End(int stars, const char* tier, const char* status, int position, int count) {
        return Json{{"name", "Event_End"},
                    {"data", {{"argument_type", nullptr}, {"argument_value", "Leagues"}}},
                    {"payload", {{"AnalyticsContentData", Json::object()}, {"level", 12}, {"missions_completed", stars},
                                 {"tier", tier}, {"status", status}, {"position", position},
                                 {"event_count", count}}}};
    }

    test::LeaderboardsWorld world;
    std::shared_ptr<test::RecordingHostAnalytics> analytics = std::make_shared<test::RecordingHostAnalytics>();
};

TEST_F(LeagueAnalyticsTest, OutsideARunEachLeagueEventIsSentAtOnce) {
    BringUpRecordingHost();
    PlayTwoLeagues();
    // Ranks: a 50, b 45, the player 40, c 10. With promotion 5 of 30 the
    // player goes up: the end event names the new tier.
    const std::vector<Json> expected{
        Start("bronze", 1),
        End(40, "silver", "promotion", 3, 1),
        Start("silver", 2),
        End(100, "silver", "autopromotion", 1, 1),
        Start("gold", 3),
    };
    const auto sent = Sent();
    // Sizes are checked first because the loop indexes expected by the position in sent.
    ASSERT_EQ(sent.size(), expected.size());
    for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i], expected[i]) << i << ": " << sent[i].dump();
}

TEST_F(LeagueAnalyticsTest, InsideARunTheEventsWaitForTheMainThreadInOrder) {
    BringUpRecordingHost();
    LeaderboardsSimulationEffects effects;
    // Set before playing, since each Context() call copies the pointer as it is then. While it is
    // null, events go out at once.
    world.effects = &effects;
    PlayTwoLeagues();
    EXPECT_TRUE(Sent().empty()) << "nothing is sent from the run itself";
    ASSERT_EQ(effects.size(), 5u);

    // Take empties the queue, as the next check shows; running the effects is what sends the
    // events, in the order they were queued.
    for (auto& effect : effects.Take()) effect();
    EXPECT_TRUE(effects.empty());
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], Start("bronze", 1));
    EXPECT_EQ(sent[3], End(100, "silver", "autopromotion", 1, 1));
    EXPECT_EQ(sent[4], Start("gold", 3));
}

TEST_F(LeagueAnalyticsTest, WithoutAHostNothingIsSent) {
    PlayTwoLeagues();
    // The save moves on without a host: Bronze, Silver and Gold were started, but only the Bronze
    // league was finished, as Silver ended by auto promotion.
    EXPECT_EQ(world.data.leaguesStarted, 3);
    EXPECT_EQ(world.data.leaguesFinished, 1);
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
}  // namespace lexiburst
