/*
 * Builds the league display from a config of four tiers and checks its title, the node in focus
 * and the links between nodes, then moves the player up a tier and configures it again.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_league_display_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using LeaderboardPanelLeague = test::EngineTest;

// Silver is the second tier, so index 1 is in focus and enlarged while the others stay at scale 1.
// Tier ids are matched without regard to case: "silver-ID" finds "Silver-id".
TEST_F(LeaderboardPanelLeague, TitleAndAPathOfEveryTierWithThePlayersInFocus) {
    LeaderboardsProgressionService::ProgressionService().CheckAndLoadFirstTime();
    auto config = std::make_shared<LeaderboardsConfigDataModel>();  // off: no run starts
    for (const char* name : {"Bronze", "Silver", "Gold", "Diamond"}) {
        LeagueTierConfigDataModel tier;
        tier.name = name;
        tier.leagueID = std::string(name) + "-id";
        config->leaguesConfig.tiers.push_back(tier);
    }
    LeaderboardsConfigState::SetConfig(config);
    auto& data = *LeaderboardsProgressionService::ProgressionData();
    data.league = std::make_shared<LeagueProgressionDataModel>();
    data.league->leagueTierID = "silver-ID";  // spelt otherwise than the config

    auto* root = engine::SceneObject::Create("League");
    auto* display = root->AddComponent<LeaderboardLeagueDisplayCtrl>();
    // The title and the path's parent have to be set before Configure, which fills them.
    display->titleText = engine::SceneObject::Create("Title", root)->AddComponent<engine::Text>();
    display->pathParent = engine::SceneObject::Create("Path", root);
    display->Configure();

    EXPECT_EQ(display->titleText.Get()->text, "Silver League");
    ASSERT_EQ(display->nodes().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        auto* node = display->nodes()[i].Get();
        EXPECT_EQ(node->focused(), i == 1) << i;
        // The link leads to the next tier, so the last node, index 3, has none.
        EXPECT_EQ(node->pathNextParent.Get()->activeSelf(), i < 3) << i;
        EXPECT_EQ(node->content.Get()->transform().localScale.x, i == 1 ? node->focusedScale.x : 1.0f) << i;
    }

    // A second Configure must move the focus on the existing nodes; building again would leave
    // eight.
    data.league->leagueTierID = "Gold-id";
    display->Configure();
    ASSERT_EQ(display->nodes().size(), 4u);  // built once
    EXPECT_TRUE(display->nodes()[2].Get()->focused());
    EXPECT_FALSE(display->nodes()[1].Get()->focused());
    EXPECT_EQ(display->titleText.Get()->text, "Gold League");
}

}  // namespace
}  // namespace lexiburst
