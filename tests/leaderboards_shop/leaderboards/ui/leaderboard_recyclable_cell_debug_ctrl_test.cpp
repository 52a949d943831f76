/*
 * Pins the debug text for a leaderboard bot and for the whole panel, and checks that the debug
 * objects stay hidden when the debug flag is on but no host has put the game in debug mode. The
 * text comes from static ReadOut calls, while the visibility tests build a small scene, wire the
 * debug component's references and then activate the root.
 */
#include <memory>

#include <gtest/gtest.h>

#include "debug/state/debug_state.h"
#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_panel_debug_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_recyclable_cell_debug_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The values let the read-out be checked by hand: 4 March plus 10 days gives a churn date of 14
// March, and 4.5 * 0.5 * 2 gives 4.5, which matches the stored botScore.
std::shared_ptr<LeaderboardBotProgressionDataModel> FixtureBot() {
    auto bot = std::make_shared<LeaderboardBotProgressionDataModel>();
    bot->guid = "bot-7";
    bot->stats.level = 42;
    bot->maxed = false;
    bot->churnStartDayTimestamp =
        SerializableDateTimeDataModel(engine::DateTime(2025, 3, 4, 0, 0, 0, 0, engine::DateTimeKind::Local));
    bot->attributes.daysUntilChurn = 10;
    bot->attributes.attemptsPerDay = 4.5f;
    bot->attributes.winRate = 0.5f;
    bot->attributes.starsPerWin = 2.0f;
    bot->attributes.botScore = 4.5f;
    return bot;
}

using LeaderboardPanelCellDebug = test::EngineTest;

TEST_F(LeaderboardPanelCellDebug, ReadsOutTheBot) {
    EXPECT_EQ(LeaderboardRecyclableCellDebugCtrl::ReadOut(*FixtureBot()),
              "guid: bot-7\n"
              "level: 42 || maxed:False|| churn date: 14 March 2025\n"
              "attributes=> attemptsPerDay 4.5 || winRate 0.5 || starsPerWin 2\n"
              "bot score (attemptsPerDay*winrate*starsPerWin) => 4.5\n");
}

TEST_F(LeaderboardPanelCellDebug, HiddenWithoutDebugMode) {
    DebugState::SetDebugLeaderboardsEnabled(true);
    auto* root = engine::SceneObject::Create("Cell");
    // Kept inactive until the references are wired, so whatever the components do on becoming
    // active finds them set.
    root->SetActive(false);
    auto* cell = root->AddComponent<LeaderboardRecyclableCellCtrl>();
    auto* readOut = engine::SceneObject::Create("Debug", root);
    auto* debug = root->AddComponent<LeaderboardRecyclableCellDebugCtrl>();
    debug->cell = engine::Ref<LeaderboardRecyclableCellCtrl>(cell);
    debug->debugObject = engine::Ref<engine::SceneObject>(readOut);
    root->SetActive(true);
    auto row = std::make_shared<LeaderboardBotProfileCellData>();
    row->BotData = FixtureBot();
    cell->SetData(row);
    // No host: not in debug mode, so the flag alone shows nothing.
    EXPECT_FALSE(LeaderboardRecyclableCellDebugCtrl::Visible());
    EXPECT_FALSE(readOut->activeSelf());
}

TEST_F(LeaderboardPanelCellDebug, PanelReadOutHiddenWithoutDebugMode) {
    DebugState::SetDebugLeaderboardsEnabled(true);
    auto* root = engine::SceneObject::Create("Panel");
    root->SetActive(false);
    auto* readOut = engine::SceneObject::Create("Debug", root);
    auto* debug = root->AddComponent<LeaderboardPanelDebugCtrl>();
    debug->debugObject = engine::Ref<engine::SceneObject>(readOut);
    root->SetActive(true);
    EXPECT_FALSE(readOut->activeSelf());
    // rfind with position 0 can match only at the very start, so this is a prefix test; the times
    // that follow the label are left unchecked.
    EXPECT_EQ(LeaderboardPanelDebugCtrl::ReadOut().rfind("Simulation Time: ", 0), 0u);
    EXPECT_NE(LeaderboardPanelDebugCtrl::ReadOut().find("\nLast Simulation Update: "), std::string::npos);
}

}  // namespace
}  // namespace lexiburst
