/*
 * Checks that the combo presentation is wired to the scene's indicator queue and that each
 * milestone outline has its own look. BuildGameplayIndicators supplies the queue with its pools,
 * and BuildComboPresentation the ComboCtrl with three milestone controllers. A raised
 * ComboProgressed event then has to travel through the queue to a pooled text, which shows for a
 * while and is switched off again. Combo state and events are static, so the tests drive them
 * directly without playing a word.
 */
#include "app/gameplay_indicators.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/combo/combo_state.h"
#include "engine/media/line_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/text_color_gradient.h"
#include "presentation/combo/combo_ctrl.h"
#include "presentation/combo/combo_milestone_ctrl.h"
#include "presentation/combo/combo_text_indicator_ctrl.h"
#include "presentation/effects/grid_outline_renderer_ctrl.h"
#include "presentation/indicators/indicator_events.h"
#include "tests/presentation/combo/combo_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class GameplayIndicatorsTest : public test::EngineTest {
protected:
    // The texts the combo text's front layer showed, newest pool instance last.
    static std::vector<std::string> ComboFrontTexts() {
        std::vector<std::string> texts;
        // Passing true includes inactive objects, so pooled texts that are not on screen are
        // listed too. Callers therefore compare snapshots or search the list for a text, not take
        // its presence as proof of visibility.
        for (auto* indicator : engine::FindObjectsOfType<ComboTextIndicatorCtrl>(true)) {
            const auto* front = indicator->sceneObject()->Find("VisualParent/Front");
            if (front) texts.push_back(front->GetComponent<engine::Text>()->text);
        }
        return texts;
    }
};

TEST_F(GameplayIndicatorsTest, TheSceneQueueHasAPoolForTheComboText) {
    IndicatorQueueCtrl* queue = app::BuildGameplayIndicators();
    ASSERT_NE(queue, nullptr);
    EXPECT_NE(queue->PoolFor(typeid(ComboTextIndicatorCtrl)), nullptr);
    EXPECT_TRUE(engine::TextColorGradients::Find("ColorGradient_ComboNumber"));
}

TEST_F(GameplayIndicatorsTest, AnActiveComboSpawnsItsTextThroughTheQueueAMomentAfterTheWord) {
    IndicatorQueueCtrl* queue = app::BuildGameplayIndicators();
    app::BuildComboPresentation();
    ASSERT_NE(ComboCtrl::Instance(), nullptr);
    EXPECT_EQ(ComboCtrl::Instance()->comboMilestoneCtrls.size(), 3u);
    ComboState::CurrentConfig = test::MilestoneConfig({2, 4, 6}, {true, true, true}, {true, true, true});
    ComboState::ChangeActivationState(ComboActivationState::Activated);
    StepFrames(3);
    // Taken after activation has settled, so any later difference comes from the progress event
    // alone.
    const auto before = ComboFrontTexts();

    int heard = 0;
    IndicatorEvents::enqueueIndicator.Add([&](const auto&, int) { ++heard; });
    // Ten frames after this event the texts must be unchanged; by frame 30 exactly one indicator
    // has been enqueued and the queue has drained.
    ComboEvents::ComboProgressed.Raise(2, test::WordOfLength(5), true);
    StepFrames(10);
    EXPECT_EQ(ComboFrontTexts(), before) << "the text follows the word's clear";
    StepFrames(20);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(queue->SpawnQueue().empty());
    // The expected string comes from the controller's own formatter, so this checks that the right
    // text arrives and not how it is worded.
    const std::string shown = ComboTextIndicatorCtrl::MainText(2, 1.5f);
    const auto after = ComboFrontTexts();
    EXPECT_NE(std::find(after.begin(), after.end(), shown), after.end()) << testing::PrintToString(after);

    // It stays on screen for its spawn sequence, then goes back to its pool.
    const auto showing = [&] {
        int count = 0;
        // The search includes inactive instances; activeInHierarchy then leaves only those on
        // screen, so one returned to its pool drops out of the count.
        for (auto* indicator : engine::FindObjectsOfType<ComboTextIndicatorCtrl>(true))
            if (indicator->sceneObject()->activeInHierarchy()) ++count;
        return count;
    };
    StepFrames(30);
    EXPECT_EQ(showing(), 1);
    // Its authored spawn sequence runs a few seconds at most.
    EXPECT_TRUE(StepUntil([&] { return showing() == 0; }, 600));
}

// Each milestone's outline is a thin line of its own colours along the
// board, never the plain white line of an outline without a look.
TEST_F(GameplayIndicatorsTest, EachComboOutlineDrawsAThinLineInItsOwnGradient) {
    app::BuildComboPresentation();
    ASSERT_NE(ComboCtrl::Instance(), nullptr);
    // Holds the middle colours of the milestones already visited. Each new one is compared with
    // all of them, so three milestones make three comparisons and every pair is covered.
    std::vector<engine::Color> middles;
    for (const auto& effect : ComboCtrl::Instance()->comboMilestoneCtrls) {
        ASSERT_TRUE(effect);
        const GridOutlineRendererCtrl* outline = effect->outlineRendererCtrl.Get();
        ASSERT_NE(outline, nullptr);
        EXPECT_LT(outline->lineWidth, 0.15f);
        const engine::LineRenderer* line = outline->lineRendererPrefab.Get();
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->colorGradient.has_value());
        const engine::Color middle = line->colorGradient->Evaluate(0.5f);
        // Only a colour with all three channels above 0.99 counts as white; a yellow of 1, 1, 0.5
        // passes.
        EXPECT_FALSE(middle.r > 0.99f && middle.g > 0.99f && middle.b > 0.99f) << "not white";
        for (const engine::Color& other : middles) EXPECT_NE(middle, other) << "each milestone its own colours";
        middles.push_back(middle);
    }
    // Guards the loop itself: with an empty list none of its checks would run.
    EXPECT_EQ(middles.size(), 3u);
}

}  // namespace
}  // namespace lexiburst
