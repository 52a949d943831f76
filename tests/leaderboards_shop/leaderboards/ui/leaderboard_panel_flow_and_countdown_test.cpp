/*
 * Covers two parts of the leaderboard panel: the guided flow that introduces the feature once, and
 * the countdown to the league's end. The flow runs from a hint on the leaderboards tab, through
 * the closing of the info panel, to a hint back to the chapters. The countdown follows the league
 * timer and the update and tick events. Both read the shared progression data, which the fixture
 * loads before a test changes it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/activity/player_activity_state.h"
#include "foundation/time/time_utils.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/ui/leaderboard_surfacing_flow_item_ctrl.h"
#include "leaderboards_shop/leaderboards/ui/leaderboards_league_countdown_ctrl.h"
#include "mechanics/ftue/ftue_data.h"
#include "mechanics/ftue/ftue_events.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class LeaderboardPanelTest : public test::EngineTest {
protected:
    LeaderboardPanelTest() {
        LeaderboardsProgressionService::ProgressionService().CheckAndLoadFirstTime();
    }
    static void SetEnabled(bool enabled) {
        auto config = std::make_shared<LeaderboardsConfigDataModel>();
        config->enabled = enabled;
        LeaderboardsConfigState::SetConfig(config);
    }
    static LeaderboardProgressionDataModel& Data() { return *LeaderboardsProgressionService::ProgressionData(); }
};

// One item serves all four cases, so its answer has to come from the present data and config and
// not from a value kept since it was created.
TEST_F(LeaderboardPanelTest, SurfacingIsPendingOnlyWhenUnlockedEnabledAndUnseen) {
    auto* item = engine::SceneObject::Create("Flow")->AddComponent<LeaderboardSurfacingFlowItemCtrl>();
    EXPECT_EQ(item->FlowId(), "LeaderboardSurface");
    struct Case {
        bool unlocked, enabled, seen, pending;
    };
    // Disabled first: an enabled config starts a run, and a config set
    // while a run is on waits for its end.
    const Case cases[] = {
        {true, false, false, false},
        {true, true, false, true},
        {false, true, false, false},
        {true, true, true, false},
    };
    for (const auto& c : cases) {
        Data().unlocked = c.unlocked;
        Data().ftueSeen = c.seen;
        SetEnabled(c.enabled);
        EXPECT_EQ(item->FlowItemPending(), c.pending) << c.unlocked << c.enabled << c.seen;
    }
}

TEST_F(LeaderboardPanelTest, SurfacingSavesSeenAndLeadsFromTheTabBackToTheChapters) {
    SetEnabled(true);
    Data().unlocked = true;
    auto* tab = engine::SceneObject::Create("LeaderboardsTab");
    auto* chapters = engine::SceneObject::Create("PathTab");
    auto* item = engine::SceneObject::Create("Flow")->AddComponent<LeaderboardSurfacingFlowItemCtrl>();
    item->leaderboardsButton = tab;
    item->chaptersButton = chapters;
    std::vector<std::shared_ptr<FtueData>> hints;
    // Collects the hints instead of showing them, so the test can tap them itself through onClick.
    auto sub = FtueEvents::ShowFtue.Add([&](std::shared_ptr<FtueData> hint) { hints.push_back(std::move(hint)); });

    item->StartFlowItem();
    // Marked as seen at the start and not at completion, so a flow that is cut short isn't pending
    // again.
    EXPECT_TRUE(Data().ftueSeen);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]->sourceObject.Get(), tab);
    EXPECT_EQ(hints[0]->handAnchor, HandAnchor::TopLeft);
    LeaderboardEvents::FtueInfoPanelClosed.Raise();  // before the tap: not this flow's yet
    EXPECT_EQ(hints.size(), 1u);

    // The tap is what makes the flow listen for the panel: the same event had no effect before it
    // and now brings the second hint.
    hints[0]->onClick();
    LeaderboardEvents::FtueInfoPanelClosed.Raise();
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[1]->sourceObject.Get(), chapters);
    EXPECT_EQ(hints[1]->handAnchor, HandAnchor::TopRight);
    EXPECT_FALSE(item->Complete());
    hints[1]->onClick();
    EXPECT_TRUE(item->Complete());
    // Once complete, the flow must ignore the panel, which the player can go on opening and
    // closing.
    LeaderboardEvents::FtueInfoPanelClosed.Raise();
    EXPECT_EQ(hints.size(), 2u);
}

class LeaderboardPanelCountdown : public LeaderboardPanelTest {
protected:
    LeaderboardPanelCountdown() {
        Data().initialised = true;
        Data().league = std::make_shared<LeagueProgressionDataModel>();
        auto* root = engine::SceneObject::Create("Countdown");
        clock = engine::SceneObject::Create("Clock", root);
        text = engine::SceneObject::Create("Text", root)->AddComponent<engine::Text>();
        // Switched off before the component is added, so that it doesn't come alive until its
        // references are set. The tests set up league and timer first and then activate the root,
        // which makes the first refresh.
        root->SetActive(false);
        countdown = root->AddComponent<LeaderboardsLeagueCountdownCtrl>();
        countdown->objects = {engine::Ref<engine::SceneObject>(clock)};
        countdown->countdownText = engine::Ref<engine::Text>(text);
        this->root = root;
    }
    // Adds the timer under the key the countdown looks up. The null callbacks mean that it drives
    // nothing else.
    void StartLeagueTimer(int seconds) {
        PlayerActivityState::AddTimer("League", std::make_shared<TimedEventContainer>(seconds, nullptr, nullptr));
    }
    engine::SceneObject* root = nullptr;
    engine::SceneObject* clock = nullptr;
    engine::Text* text = nullptr;
    LeaderboardsLeagueCountdownCtrl* countdown = nullptr;
};

TEST_F(LeaderboardPanelCountdown, ShownWhileTheLeagueTimerRuns) {
    StartLeagueTimer(3 * 3600 + 5);
    root->SetActive(true);
    EXPECT_TRUE(clock->activeSelf());
    EXPECT_EQ(text->text, TimeUtils::FormatSeconds(3 * 3600 + 5));
    // Two empty texts would also be equal, so the comparison above needs this one.
    EXPECT_FALSE(text->text.empty());

    // The text comes from the number in the event, not from the timer, which still holds 10805
    // seconds.
    LeaderboardEvents::LeagueTimerTick.Raise(59);
    EXPECT_EQ(text->text, TimeUtils::FormatSeconds(59));
}

// League and timer are both needed. First the timer runs without a league, then there is a league
// without a timer, and the clock stays hidden both times. It appears once both exist and an update
// event makes the countdown look again; changing the data alone raises nothing here.
TEST_F(LeaderboardPanelCountdown, HiddenWithoutALeagueOrATimer) {
    StartLeagueTimer(100);
    Data().league.reset();
    root->SetActive(true);
    EXPECT_FALSE(clock->activeSelf());

    Data().league = std::make_shared<LeagueProgressionDataModel>();
    PlayerActivityState::RemoveTimer("League");
    LeaderboardEvents::SimulationUpdate.Raise();
    EXPECT_FALSE(clock->activeSelf());
    StartLeagueTimer(100);
    LeaderboardEvents::SimulationUpdate.Raise();
    EXPECT_TRUE(clock->activeSelf());
}

}  // namespace
}  // namespace lexiburst
