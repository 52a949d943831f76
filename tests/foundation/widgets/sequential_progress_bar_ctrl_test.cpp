/*
 * Checks a control that shows a run of many bars with just two real ones, which take turns as the
 * active bar. Progress that overshoots a bar is kept as pending and carried into the next one, or
 * into the previous one when going back. The first step of a change applies at once and the
 * remainder is animated, so the tests let frames pass before they check the final state. The
 * fixture counts the events for a higher bar number, a lower one and an emptied bar.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/widgets/fill_progress_bar_ctrl.h"
#include "foundation/widgets/sequential_progress_bar_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class SequentialProgressBarTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto* root = engine::CreateUIObject("bars");
        // Nothing under the root may wake before the references to both bars are set, so the whole
        // tree is built inactive and activated in one go.
        root->SetActive(false);
        one = MakeBar(root, "one");
        two = MakeBar(root, "two");
        sequential = root->AddComponent<SequentialProgressBarCtrl>();
        sequential->barOne = one;
        sequential->barTwo = two;
        root->SetActive(true);
        sequential->onBarNumberIncreased.Add([this] { ++increased; });
        sequential->onBarNumberDecreased.Add([this] { ++decreased; });
        sequential->onBarDepleted.Add([this] { ++depleted; });
    }

    static FillProgressBarCtrl* MakeBar(engine::SceneObject* root, const char* name) {
        auto* holder = engine::CreateUIObject(name, root);
        // The fill hangs under the root beside its holder, not inside it, so the two fills can be
        // reordered against each other. The root ends up with four children, and index 3 is the
        // topmost.
        auto* fill = engine::CreateUIObject(std::string(name) + " fill", root);
        fill->AddComponent<engine::Image>();
        auto* bar = holder->AddComponent<FillProgressBarCtrl>();
        bar->barTargetObject = fill;
        bar->barValueAtEnd = 1.0f;
        bar->SetTweenDuration(0.25f);
        return bar;
    }

    // Two seconds of frames, room for eight animations of 0.25 s one after another; the longest
    // run here needs fewer than four.
    void Settle() { StepFrames(40, 0.05); }

    FillProgressBarCtrl* one = nullptr;
    FillProgressBarCtrl* two = nullptr;
    SequentialProgressBarCtrl* sequential = nullptr;
    int increased = 0;
    int decreased = 0;
    int depleted = 0;
};

TEST_F(SequentialProgressBarTest, ProgressOverSeveralBarsCarriesOverFromBarToBar) {
    sequential->Initialise(3);
    ASSERT_EQ(sequential->ActiveBar(), one);
    // 2.5 splits into 1 for bar one, 1 for bar two and 0.5 for bar one again, which is why the
    // number ends at 2 with bar one active.
    sequential->ModifyProgress(2.5f, false);
    // The first bar fills at once; the rest is handed out with animations.
    EXPECT_EQ(sequential->CurrentBarNumber(), 1);
    EXPECT_EQ(one->DisplayedAmount(), 1.0f);
    EXPECT_TRUE(two->Tweening());
    Settle();
    EXPECT_EQ(sequential->CurrentBarNumber(), 2);
    EXPECT_EQ(sequential->ActiveBar(), one);
    EXPECT_FLOAT_EQ(one->CurrentAmount(), 0.5f);
    EXPECT_FLOAT_EQ(one->DisplayedAmount(), 0.5f);
    EXPECT_FLOAT_EQ(two->DisplayedAmount(), 1.0f) << "the finished bar lies beneath";
    EXPECT_EQ(sequential->CurrentPendingProgress(), 0.0f);
    EXPECT_EQ(increased, 2);
    EXPECT_EQ(one->BarTargetObject()->GetSiblingIndex(), 3) << "the active bar draws on top";
}

TEST_F(SequentialProgressBarTest, EachBarFillsAgainAfterItsResetSoLongRunsCarryOn) {
    // Bar one fills twice in this run: once at bar 0 and again at bar 2,
    // after it was reset to empty beneath the other one.
    sequential->Initialise(4);
    // 3.5 takes three full bars and a half: one, two, one, then two at 0.5. A bar that did not
    // raise its filled event the second time would stop the run at number 2.
    sequential->ModifyProgress(3.5f, false);
    Settle();
    EXPECT_EQ(sequential->CurrentBarNumber(), 3);
    EXPECT_EQ(increased, 3);
    EXPECT_EQ(sequential->CurrentPendingProgress(), 0.0f);
    EXPECT_EQ(sequential->ActiveBar(), two);
    EXPECT_FLOAT_EQ(two->DisplayedAmount(), 0.5f);
    EXPECT_FLOAT_EQ(one->DisplayedAmount(), 1.0f);
}

TEST_F(SequentialProgressBarTest, GoingBackEmptiesTheBarAndCarriesTheRestIntoThePreviousOne) {
    sequential->Initialise(3);
    sequential->ModifyProgress(1.2f, false);
    Settle();
    ASSERT_EQ(sequential->CurrentBarNumber(), 1);
    ASSERT_FLOAT_EQ(two->CurrentAmount(), 0.2f);

    // Bar two gives up its 0.2 and is empty, which lowers the number and leaves -0.3 pending for
    // bar one.
    sequential->ModifyProgress(-0.5f, false);
    EXPECT_EQ(sequential->CurrentBarNumber(), 0);
    EXPECT_EQ(decreased, 1);
    EXPECT_EQ(depleted, 1);
    EXPECT_EQ(sequential->ActiveBar(), one);
    // Set just below full, then handed the remaining -0.3 with an animation.
    EXPECT_FLOAT_EQ(one->DisplayedAmount(), 0.99f);
    Settle();
    // 0.99 - 0.3 = 0.69, so going back over a boundary ends 0.01 below the plain sum of 1.2 - 0.5.
    EXPECT_NEAR(one->CurrentAmount(), 0.69f, 1e-5);
    EXPECT_NEAR(one->DisplayedAmount(), 0.69f, 1e-5);
    EXPECT_EQ(sequential->CurrentPendingProgress(), 0.0f);

    // Below the first bar nothing is left to take from.
    sequential->ModifyProgress(-2.0f, false);
    Settle();
    EXPECT_EQ(sequential->CurrentBarNumber(), 0);
    EXPECT_EQ(one->CurrentAmount(), 0.0f);
    EXPECT_EQ(sequential->CurrentPendingProgress(), 0.0f);
    EXPECT_EQ(decreased, 1);
    // Taking 2 from 0.69 empties bar one and raises depleted again, but the number cannot fall
    // below 0, so decreased stays at 1 and the remaining -1.31 is dropped.
    EXPECT_EQ(depleted, 2);
}

TEST_F(SequentialProgressBarTest, WithAllBarsFullFurtherProgressIsDropped) {
    sequential->Initialise(1);
    sequential->ModifyProgress(5.0f, false);
    Settle();
    // The number counts finished bars, so it reaches the total of 1 here, and the 4 left over must
    // not stay pending.
    EXPECT_EQ(sequential->CurrentBarNumber(), 1);
    EXPECT_EQ(sequential->CurrentPendingProgress(), 0.0f);
    EXPECT_EQ(sequential->ActiveBar()->CurrentAmount(), 1.0f);
    // Compared with its earlier value, so the check is about the second call alone: progress on a
    // full run raises no further increase.
    const int before = increased;
    sequential->ModifyProgress(1.0f, false);
    Settle();
    EXPECT_EQ(sequential->CurrentBarNumber(), 1);
    EXPECT_EQ(sequential->CurrentPendingProgress(), 0.0f);
    EXPECT_EQ(increased, before);
}

}  // namespace
}  // namespace lexiburst
