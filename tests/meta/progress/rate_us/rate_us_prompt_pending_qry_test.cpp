/*
 * Checks when the rating prompt is due: a table changes one condition at a time around a level
 * that should ask, and a second test shows the panel for real and asks again through the flow
 * item. Config and save come from the fixture, the level from the static LevelState.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/config/game_settings_config_state.h"
#include "meta/progress/rate_us/rate_us_flow_item_ctrl.h"
#include "meta/progress/rate_us/rate_us_prompt_pending_qry.h"
#include "meta/progress/rate_us/show_rate_us_panel_cmd.h"
#include "round/level/level_state.h"
#include "tests/meta/progress/rate_us/rate_us_test_fixture.h"

namespace lexiburst {
namespace {

class RateUsPromptPendingQryTest : public test::RateUsTest {};

TEST_F(RateUsPromptPendingQryTest, OnlyAChosenLevelNotShownBeforeAsksWhileUnrated) {
    struct Case {
        const char* label;
        std::shared_ptr<RateUsConfigDataModel> config;
        int index;
        std::vector<int> shownFor;
        bool rated;
        bool pending;
    };
    auto disabled = Config();
    disabled->enabled = false;
    // Indexes start at zero while the config lists level numbers, so index 4 is level 5 and
    // matches {5, 15}, and index 5 is level 6 and does not.
    const Case cases[] = {
        {"config missing", nullptr, 4, {}, false, false},
        {"disabled", disabled, 4, {}, false, false},
        {"no levels", Config(5, {}), 4, {}, false, false},
        {"level 5", Config(), 4, {}, false, true},
        {"level 6", Config(), 5, {}, false, false},
        {"shown for level 5 already", Config(), 4, {4}, false, false},
        {"rated", Config(), 4, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetConfig(c.config);
        // Level, shown list and rated flag are all written on each pass, so no case inherits them
        // from the one before.
        LevelState::ActiveLevelIndex = c.index;
        *Save()->levelsShownFor = c.shownFor;
        Save()->hasRatedGame = c.rated;
        EXPECT_EQ(RateUsPromptPendingQry::Execute(), c.pending);
    }
}

TEST_F(RateUsPromptPendingQryTest, ALevelShownOnceDoesNotAskAgainWhenReplayed) {
    auto* item = engine::SceneObject::Create("Flow")->AddComponent<RateUsFlowItemCtrl>();
    ASSERT_TRUE(item->FlowItemPending());
    // Showing alone records index 4; no rating is given, yet the item stops being pending.
    ShowRateUsPanelCmd::Execute();
    EXPECT_EQ(*Save()->levelsShownFor, std::vector<int>{4});
    EXPECT_FALSE(item->FlowItemPending());
}

}  // namespace
}  // namespace lexiburst
