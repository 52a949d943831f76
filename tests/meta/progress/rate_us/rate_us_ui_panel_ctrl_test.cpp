/*
 * Drives the rating panel from showing to submitting and checks what follows: whether it closes,
 * what the save records, whether the review plug-in is called and whether a later level still
 * prompts. Where the opening animation does not matter the panel is first left to settle; the
 * animation tests step through it and watch the lit stars. Panel, save and fake plug-in come from
 * the fixture.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "foundation/ui/ui_manager.h"
#include "meta/progress/rate_us/rate_us_flow_item_ctrl.h"
#include "meta/progress/rate_us/rate_us_progression_service.h"
#include "meta/progress/rate_us/rate_us_prompt_pending_qry.h"
#include "meta/progress/rate_us/rate_us_ui_panel_ctrl.h"
#include "meta/progress/rate_us/show_rate_us_panel_cmd.h"
#include "round/level/level_state.h"
#include "tests/meta/progress/rate_us/rate_us_test_fixture.h"

namespace lexiburst {
namespace {

using engine::LogLevel;

constexpr const char* PromptLine = "There should be a system rating prompt here.";

class RateUsUIPanelCtrlTest : public test::RateUsTest {
protected:
    // Shows the panel and lets its stars settle.
    void ShowSettled() {
        ShowRateUsPanelCmd::Execute();
        // 3 s in all, well past the opening animation, whose first star waits 0.5 s and whose
        // others follow 0.1 s apart.
        StepFrames(30, 0.1);
    }
};

TEST_F(RateUsUIPanelCtrlTest, ALowRatingClosesThePanelAndKeepsLaterPrompts) {
    ShowSettled();
    TapStar(3);
    Submit();

    EXPECT_NE(manager->ActivePanel(), panel);
    // Even a low rating is noted for the level just played, but this flag stays false, so level 15
    // (index 14) still prompts.
    EXPECT_FALSE(Save()->hasRatedGame);
    EXPECT_EQ(*Save()->levelsRated, std::vector<int>{4});
    EXPECT_EQ(review->requests, 0);
    LevelState::ActiveLevelIndex = 14;
    EXPECT_TRUE(RateUsPromptPendingQry::Execute());
}

TEST_F(RateUsUIPanelCtrlTest, AHighRatingOpensTheSystemReviewAndEndsThePrompts) {
    ShowSettled();
    // 4 is the configured threshold itself, so the test also pins that the comparison includes it.
    TapStar(4);
    Submit();

    EXPECT_NE(manager->ActivePanel(), panel);
    EXPECT_TRUE(Save()->hasRatedGame);
    EXPECT_EQ(review->requests, 1);
    // The line is logged at error level even though the review request succeeds.
    EXPECT_TRUE(log().Contains(LogLevel::Error, PromptLine));
    LevelState::ActiveLevelIndex = 14;
    EXPECT_FALSE(RateUsPromptPendingQry::Execute());
}

TEST_F(RateUsUIPanelCtrlTest, SubmittingBeforeAStarIsChosenDoesNothing) {
    ShowSettled();
    EXPECT_FALSE(panel->submit.Get()->interactable);
    // Calls the handler directly, past the disabled button, to show that the handler itself
    // refuses without a rating.
    panel->OnSubmitButtonPressed();
    EXPECT_EQ(manager->ActivePanel(), panel);
    EXPECT_TRUE(Save()->levelsRated->empty());
    TapStar(2);
    EXPECT_TRUE(panel->submit.Get()->interactable);
}

TEST_F(RateUsUIPanelCtrlTest, TheStarsLightOneByOneAndSettleAtTheClampedStart) {
    struct Case {
        int start;
        int settled;
    };
    // A start of 7 is held to the five stars and -1 to none. The animation lights all five stars
    // in each case before it settles on the clamped number.
    for (const Case c : {Case{3, 3}, Case{5, 5}, Case{7, 5}, Case{-1, 0}}) {
        SCOPED_TRACE(c.start);
        SetConfig(Config(c.start));
        ShowRateUsPanelCmd::Execute();
        EXPECT_EQ(panel->StartRating(), c.settled);
        // Fine frames: each wait ends on the first frame past it.
        StepFrames(90, 0.005);
        // The 90 frames of 5 ms make 0.45 s, short of the first wait. Each 20 more add 0.1 s, so
        // the checks fall at 0.55, 0.65 and so on up to 0.95 s, midway between two stars.
        EXPECT_EQ(LitCount(), 0) << "nothing before 0.5 s";
        for (int lit = 1; lit <= 5; ++lit) {
            StepFrames(20, 0.005);
            EXPECT_EQ(LitCount(), lit) << "then one star each 0.1 s";
        }
        StepFrames(40, 0.05);
        EXPECT_EQ(LitCount(), c.settled);
        EXPECT_FALSE(panel->StarAnimationRunning());
        // Closed here so that the next start value gets an opening of its own.
        panel->PopPanel();
        StepFrame();
    }
}

TEST_F(RateUsUIPanelCtrlTest, ATapDuringTheAnimationStopsItAtTheTappedRating) {
    SetConfig(Config(1));
    ShowRateUsPanelCmd::Execute();
    // At 0.7 s the stars are still lighting up, so the tap lands in the middle of the animation.
    StepFrames(7, 0.1);
    ASSERT_TRUE(panel->StarAnimationRunning());
    TapStar(2);
    EXPECT_FALSE(panel->StarAnimationRunning());
    // Another second would let an animation that was still running light more stars or settle at
    // the configured 1.
    StepFrames(10, 0.1);
    EXPECT_EQ(LitStars(), (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(RateUsUIPanelCtrlTest, AFailingReviewIsLoggedAndThePanelStillCloses) {
    // RequestReview will throw. Its message must reach the log, and the panel must close all the
    // same, or the flow item would never complete.
    review->fails = true;
    auto* item = engine::SceneObject::Create("Flow")->AddComponent<RateUsFlowItemCtrl>();
    ASSERT_TRUE(item->FlowItemPending());
    item->StartFlowItem();
    StepFrames(30, 0.1);
    TapStar(5);
    Submit();

    EXPECT_TRUE(log().Contains(LogLevel::Error, PromptLine));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Rate us prompt error: the review service is unavailable"));
    EXPECT_NE(manager->ActivePanel(), panel);
    EXPECT_TRUE(item->Complete());
    EXPECT_TRUE(Save()->hasRatedGame);
}

TEST_F(RateUsUIPanelCtrlTest, TheSaveRecordsTheRatingAndTheVersion) {
    ShowSettled();
    TapStar(4);
    Submit();
    // Requested saves are written after a frame's updates, so some frames must pass before the
    // file is read.
    StepFrames(3);

    const auto file = dataDir() / "rate-us" / "rate-us-progression.json";
    const auto saved = nlohmann::json::parse(*engine::Storage::ReadFile(file));
    EXPECT_EQ(saved["hasRatedGame"], true);
    EXPECT_EQ(saved["versionRated"], engine::Application::version);
    EXPECT_EQ(saved["levelsShownFor"], nlohmann::json::parse("[4]"));
    EXPECT_EQ(saved["levelsRated"], nlohmann::json::parse("[4]"));
}

}  // namespace
}  // namespace lexiburst
