/*
 * Checks how leaderboard progression data becomes the global, local and league row lists, and when
 * the controller rebuilds them. The plain tests feed hand-made models to the static BuildRows and
 * compare rows as short "name:rank" strings. The fixture tests go through the progression services
 * and the shared config, then drive a live controller with InitialiseData, the dirty flag or the
 * simulation event. Only the global list has a scroll rect there, so the league list is read
 * through rows().
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debug/state/debug_state.h"
#include "engine/scene/scene_object.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_cell_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_scroll_rect_parent_ctrl.h"
#include "meta/progress/player_stats_progression_service.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using Parent = LeaderboardRecyclableScrollRectParentCtrl;

// Filled by position, so trailing fields may be left out: {"c", 10, true} is a local bot with 10
// monthly stars that stays outside the league.
struct BotSpec {
    std::string guid;
    int monthly = 0;
    bool local = false;
    int league = -1;  // league stars; -1 outside the league
};

// Builds progression data in which a bot with 0 or more league stars gets a league record and is
// also listed in botsInLeague. The two must agree, since a listed bot without a record is logged
// as an error. Bots are added in the order of specs, which decides the order among equal stars.
LeaderboardProgressionDataModel Model(const std::vector<BotSpec>& specs, int playerMonthly = 0, int playerLeague = 0) {
    LeaderboardProgressionDataModel data;
    data.league = std::make_shared<LeagueProgressionDataModel>();
    data.league->leagueTierID = "bronze";
    data.league->starsEarned = playerLeague;
    data.monthlyLeaderboardStarsEarned = playerMonthly;
    for (const auto& spec : specs) {
        auto bot = std::make_shared<LeaderboardBotProgressionDataModel>();
        bot->guid = spec.guid;
        bot->name = "name-" + spec.guid;
        bot->isLocal = spec.local;
        bot->monthlyLeaderboard.leaderboardStars = spec.monthly;
        if (spec.league >= 0) {
            bot->league = std::make_shared<LeaderboardBotLeagueDataModel>();
            bot->league->leagueID = "bronze";
            bot->league->leagueStars = spec.league;
            data.league->botsInLeague.Add(spec.guid);
        }
        data.bots[spec.guid] = bot;
    }
    return data;
}

// Each row as "name:rank" (the player as "you"), in list order.
std::vector<std::string> Shown(const std::vector<std::shared_ptr<LeaderboardProfileCellData>>& rows) {
    // DataIndex counts from 0 and the shown rank from 1, so the first row ends in ":1".
    std::vector<std::string> out;
    for (const auto& row : rows) {
        if (auto* bot = dynamic_cast<LeaderboardBotProfileCellData*>(row.get()))
            out.push_back(bot->BotData->guid + ":" + std::to_string(row->DataIndex + 1));
        else
            out.push_back("you:" + std::to_string(row->DataIndex + 1));
    }
    return out;
}

using Rows = std::vector<std::string>;

TEST(LeaderboardPanelLists, PlacesThePlayerAmongTheShownBots) {
    const std::vector<BotSpec> bots{{"a", 30}, {"b", 20}, {"c", 10}, {"d", 5}};
    struct Case {
        const char* what;
        int playerStars;
        int shownAmount;
        bool debug;
        Rows global;
    };
    // The bots have 30, 20, 10 and 5 stars. With 10 the player ties with "c" and goes before it,
    // so "c" and "d" move down and the list holds five rows for a shown amount of 4. With 6 the
    // player beats "d", but an amount of 3 has already cut "d"; the last shown bot is "c" with 10,
    // so the player is left out. The debug flag overrides both the cut and the leaving out.
    const Case cases[] = {
        {"below every shown bot: left out", 0, 4, false, {"a:1", "b:2", "c:3", "d:4"}},
        {"tied with the third: third, that bot fourth", 10, 4, false, {"a:1", "b:2", "you:3", "c:4", "d:5"}},
        {"above all: first", 99, 2, false, {"you:1", "a:2", "b:3"}},
        {"debug flag: every bot, the player appended", 0, 1, true, {"a:1", "b:2", "c:3", "d:4", "you:5"}},
        {"below the cut bots only: left out", 6, 3, false, {"a:1", "b:2", "c:3"}},
    };
    for (const auto& c : cases) {
        const auto rows = Parent::BuildRows(Model(bots, c.playerStars), c.shownAmount, c.debug, "pic");
        EXPECT_EQ(Shown(rows.global), c.global) << c.what;
    }
}

TEST(LeaderboardPanelLists, LocalKeepsLocalBotsAndLeagueSortsByLeagueStars) {
    // League stars are b 9, d 4, a 1 and the player 4, while "c" has none and is not in the
    // league. The order differs from the monthly one, so sorting the league by the wrong stars
    // would show.
    const auto data = Model({{"a", 30, false, 1}, {"b", 20, true, 9}, {"c", 10, true}, {"d", 5, false, 4}},
                            /*playerMonthly*/ 0, /*playerLeague*/ 4);
    const auto rows = Parent::BuildRows(data, 10, false, "pic");
    // Ranks are counted within the list: "b" is behind "a" in monthly stars but first among the
    // local bots. The player's 0 monthly stars are below both, so no player row appears.
    EXPECT_EQ(Shown(rows.local), (Rows{"b:1", "c:2"}));
    // Tied with "d" in the league: the player goes before it.
    EXPECT_EQ(Shown(rows.league), (Rows{"b:1", "you:2", "d:3", "a:4"}));
    for (const auto& row : rows.league) EXPECT_TRUE(row->isLeague);
    EXPECT_EQ(rows.leaguePlayer->starsEarned, 4);
    EXPECT_EQ(rows.leaguePlayer->playerDisplayName, "you");
    EXPECT_EQ(rows.leaguePlayer->playerProfilePictureId, "pic");
}

TEST(LeaderboardPanelLists, ShownAmountCutsGlobalAndLocalButNotTheLeague) {
    std::vector<BotSpec> bots;
    // Monthly stars fall from 100 to 91 as i rises, while league stars rise from 0 to 9. The
    // player's 0 league stars tie with bot-0, which is enough for a place, hence 10 + 1 league
    // rows despite the amount of 3.
    for (int i = 0; i < 10; ++i) bots.push_back({"bot-" + std::to_string(i), 100 - i, true, i});
    const auto rows = Parent::BuildRows(Model(bots), 3, false, "");
    EXPECT_EQ(Shown(rows.global), (Rows{"bot-0:1", "bot-1:2", "bot-2:3"}));
    EXPECT_EQ(Shown(rows.local), (Rows{"bot-0:1", "bot-1:2", "bot-2:3"}));
    EXPECT_EQ(rows.league.size(), 11u);  // every league bot and the tied player
}

TEST(LeaderboardPanelLists, EqualStarsKeepTheOrderTheBotsWereAdded) {
    // Names are out of alphabetical order on purpose of the check: sorting ties by guid would put
    // "w" before "x". The player's 1 star is below every bot and adds no row.
    const auto rows = Parent::BuildRows(Model({{"x", 5}, {"y", 7}, {"z", 5}, {"w", 5}}, 1), 10, false, "");
    EXPECT_EQ(Shown(rows.global), (Rows{"y:1", "x:2", "z:3", "w:4"}));
}

// Gives the controller tests a common start: monthly stars of 30 for "a", 25 for the player and 20
// for "b", so the global list opens as a, you, b.
class LeaderboardPanelListCtrl : public test::EngineTest {
protected:
    void SetUp() override {
        // Both services are loaded before their ProgressionData is dereferenced below.
        LeaderboardsProgressionService::ProgressionService().CheckAndLoadFirstTime();
        PlayerStatsProgressionService::ProgressionService().CheckAndLoadFirstTime();
        auto& data = *LeaderboardsProgressionService::ProgressionData();
        auto model = Model({{"a", 30, false, 3}, {"b", 20, false, 2}}, 25, 1);
        // The map holds shared pointers, so these are the same bot objects the model made, not
        // copies.
        for (const auto& [guid, bot] : model.bots) data.bots[guid] = bot;
        data.league = model.league;
        data.monthlyLeaderboardStarsEarned = 25;
        PlayerStatsProgressionService::ProgressionData()->playerProfileImageName = "first";
        // Off, so setting it starts no run; the lists read only its bot count.
        auto config = std::make_shared<LeaderboardsConfigDataModel>();
        config->botsConfig.shownAmount = 10;
        LeaderboardsConfigState::SetConfig(config);
        auto* object = engine::SceneObject::Create("Lists");
        parent = object->AddComponent<Parent>();
        global = object->AddComponent<LeaderboardBaseRecyclableScrollRectCtrl>();
        parent->globalLeaderboardScrollRect = engine::Ref<LeaderboardBaseRecyclableScrollRectCtrl>(global);
    }
    Parent* parent = nullptr;
    LeaderboardBaseRecyclableScrollRectCtrl* global = nullptr;
};

// Reopening keeps the rows unless the simulation has marked itself dirty. The new picture reaches
// the existing player row, but the 99 stars wait: the row still says 25 until SimulationDirty is
// set, after which the rebuild puts the player first and clears the flag.
TEST_F(LeaderboardPanelListCtrl, ReopeningWithoutARunOnlyRefreshesThePicture) {
    parent->InitialiseData();
    const auto before = global->Rows();
    ASSERT_EQ(Shown(before), (Rows{"a:1", "you:2", "b:3"}));
    PlayerStatsProgressionService::ProgressionData()->playerProfileImageName = "second";
    LeaderboardsProgressionService::ProgressionData()->monthlyLeaderboardStarsEarned = 99;

    parent->InitialiseData();
    // Comparing vectors of shared pointers compares addresses, so equal content in new rows would
    // fail here.
    EXPECT_EQ(global->Rows(), before);  // the same row objects
    EXPECT_EQ(parent->rows().globalPlayer->playerProfilePictureId, "second");
    EXPECT_EQ(parent->rows().globalPlayer->starsEarned, 25);

    LeaderboardsSimulationState::SimulationDirty.store(true);
    parent->InitialiseData();
    EXPECT_EQ(Shown(global->Rows()), (Rows{"you:1", "a:2", "b:3"}));
    EXPECT_FALSE(LeaderboardsSimulationState::SimulationDirty.load());
}

TEST_F(LeaderboardPanelListCtrl, ASimulationUpdateRebuilds) {
    parent->InitialiseData();
    const auto before = global->Rows();
    LeaderboardsProgressionService::ProgressionData()->monthlyLeaderboardStarsEarned = 99;
    // Raising the event is enough to rebuild; InitialiseData is not called again and the dirty
    // flag is not set here.
    LeaderboardEvents::SimulationUpdate.Raise();
    EXPECT_NE(global->Rows(), before);
    EXPECT_EQ(Shown(global->Rows()), (Rows{"you:1", "a:2", "b:3"}));
}

TEST_F(LeaderboardPanelListCtrl, ALeagueBotWithoutItsLeagueIsLoggedAndSkipped) {
    // The guid stays in botsInLeague while the bot's league record goes, which is the mismatch the
    // controller has to survive.
    LeaderboardsProgressionService::ProgressionData()->bots["b"]->league.reset();
    parent->InitialiseData();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "b has a null league, but is considered part of the players league!"));
    EXPECT_EQ(Shown(parent->rows().league), (Rows{"a:1"}));  // the player's 1 is below a's 3
}

TEST_F(LeaderboardPanelListCtrl, ListIndexIsByIdentity) {
    parent->InitialiseData();
    // The player is second in the list, so the zero-based index is 1. A player row that is not one
    // of the list's own objects gives -1, whatever it holds.
    EXPECT_EQ(global->IndexOf(parent->rows().globalPlayer.get()), 1);
    const LeaderboardPlayerProfileCellData stranger;
    EXPECT_EQ(global->IndexOf(&stranger), -1);
    EXPECT_EQ(global->GetItemCount(), 3);
}

TEST_F(LeaderboardPanelListCtrl, CellsShowBotAndPlayerRows) {
    parent->InitialiseData();
    auto* cell = engine::SceneObject::Create("Cell")->AddComponent<LeaderboardRecyclableCellCtrl>();
    int raised = 0;
    auto sub = cell->OnDataSet.Add([&](const std::shared_ptr<LeaderboardProfileCellData>&) { ++raised; });
    // One cell takes a bot row and then the player row, as a recycled cell does, so the second set
    // must replace what the first one showed. Each SetCell raises OnDataSet once, giving 2.
    global->SetCell(*cell, 0);
    EXPECT_EQ(cell->nameText(), "name-a");
    EXPECT_EQ(cell->rankText(), "1");
    EXPECT_EQ(cell->starsText(), "30");
    global->SetCell(*cell, 1);
    EXPECT_TRUE(cell->isPlayerRow());
    EXPECT_EQ(cell->nameText(), "you");
    EXPECT_EQ(cell->starsText(), "25");
    EXPECT_EQ(cell->pictureId(), "first");
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace lexiburst
