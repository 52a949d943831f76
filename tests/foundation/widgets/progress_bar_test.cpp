/*
 * Checks two kinds of progress bar, one drawn through an image's fill amount and one through a
 * rectangle's width, for what they store, draw, write and raise. The fixture wires a bar up while
 * it is inactive, activates it, sets its full amount and then counts its filled and depleted
 * events. The tests push amounts in, at once or as an animation, and compare the results. The
 * stored and the displayed amount are separate values that differ while an animation runs. The
 * last test reaches a bar through the scene loading control.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/math/ease_utils.h"
#include "foundation/scenes/scene_loading_bar_ctrl.h"
#include "foundation/widgets/fill_progress_bar_ctrl.h"
#include "foundation/widgets/size_progress_bar_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using engine::SceneObject;

class ProgressBarTest : public test::EngineTest {
protected:
    // A bar built while its object is inactive, so that its creation hook
    // sees the fields the scene would have set.
    template <typename Bar>
    Bar* MakeBar(float maxAmount, bool withText = true) {
        auto* root = engine::CreateUIObject("bar");
        root->SetActive(false);
        auto* target = engine::CreateUIObject("fill", root);
        target->AddComponent<engine::Image>();
        auto* bar = root->AddComponent<Bar>();
        bar->barTargetObject = target;
        bar->barValueAtStart = 0.0f;
        bar->barValueAtEnd = 1.0f;
        if (withText) {
            text = engine::CreateUIObject("text", root)->AddComponent<engine::Text>();
            bar->progressText = text;
            bar->progressTextEnabled = true;
        }
        // Activation runs the creation hook, so the target and the text must be assigned by now.
        // The counters are attached after it and after the full amount is set, so they miss
        // anything raised during setup.
        root->SetActive(true);
        bar->SetTargetAmount(maxAmount);
        bar->onBarFilled.Add([this] { ++filled; });
        bar->onBarDepleted.Add([this] { ++depleted; });
        return bar;
    }

    // Label of the bar made last: another MakeBar call with text points it at the new label. It
    // stays null when a test asks for no text.
    engine::Text* text = nullptr;
    int filled = 0;
    int depleted = 0;
};

TEST_F(ProgressBarTest, AnOverfullUpdateClampsShowsTheFullTextAndFillsOnce) {
    auto* bar = MakeBar<FillProgressBarCtrl>(100.0f);
    bar->UpdateCurrentAmount(150.0f, false);
    EXPECT_EQ(bar->CurrentAmount(), 100.0f);
    EXPECT_EQ(bar->DisplayedAmount(), 100.0f);
    EXPECT_TRUE(bar->Filled());
    EXPECT_EQ(text->text, "100/100");
    EXPECT_EQ(bar->BarTarget()->fillAmount(), 1.0f);
    EXPECT_EQ(filled, 1);

    bar->UpdateCurrentAmount(150.0f, false);
    EXPECT_EQ(filled, 1) << "a bar that stays full fills once";

    // Only an update that ends strictly between empty and full re-arms it.
    bar->UpdateCurrentAmount(0.0f, false);
    // Reaching 0 counts as depleted but does not re-arm the filled event, so the jump from 0 to
    // 100 stays silent. The stop at 40 re-arms it, and the next 100 brings the count to 2.
    EXPECT_EQ(depleted, 1);
    bar->UpdateCurrentAmount(100.0f, false);
    EXPECT_EQ(filled, 1);
    bar->UpdateCurrentAmount(40.0f, false);
    bar->UpdateCurrentAmount(100.0f, false);
    EXPECT_EQ(filled, 2);
}

TEST_F(ProgressBarTest, SettingTheAmountStoresItUnclampedAndRaisesNothing) {
    auto* bar = MakeBar<FillProgressBarCtrl>(100.0f);
    bar->SetCurrentAmount(150.0f);
    EXPECT_EQ(bar->CurrentAmount(), 150.0f);
    EXPECT_EQ(bar->DisplayedAmount(), 150.0f);
    // 150 of 100 would be a ratio of 1.5, yet the drawn fill ends at 1 while both amounts keep the
    // 150.
    EXPECT_EQ(bar->BarTarget()->fillAmount(), 1.0f);
    EXPECT_EQ(filled, 0);
    bar->SetCurrentAmount(0.0f);
    EXPECT_EQ(depleted, 0);
}

TEST_F(ProgressBarTest, TheProgressTextTruncatesAndWritesTheFullAmountShort) {
    struct Case {
        float displayed;
        float max;
        bool percent;
        const char* expected;
    };
    // Fractions are cut, not rounded: 2 of 3 is 66.7% and shows 66%, and 3.9 shows 3. A full
    // amount keeps its fraction, as in 7.5, and one of zero or below gives 0% instead of a
    // division.
    const Case cases[] = {
        {2.0f, 3.0f, true, "66%"},    {0.457f, 1.0f, true, "45%"}, {3.9f, 10.0f, false, "3/10"},
        {3.0f, 7.5f, false, "3/7.5"}, {1.0f, 0.0f, true, "0%"},    {0.0f, -2.0f, true, "0%"},
    };
    for (const Case& c : cases) {
        auto* bar = MakeBar<FillProgressBarCtrl>(c.max);
        bar->progressPercentageEnabled = c.percent;
        bar->SetCurrentAmount(c.displayed);
        EXPECT_EQ(text->text, c.expected) << c.displayed << " of " << c.max;
    }
}

TEST_F(ProgressBarTest, AFullAmountOfZeroOrLessDrawsTheStartValueAndClampsToNothing) {
    auto* bar = MakeBar<FillProgressBarCtrl>(0.0f);
    EXPECT_EQ(bar->GetBarValueForAmount(5.0f), 0.0f);
    bar->SetTargetAmount(-1.0f);
    bar->UpdateCurrentAmount(5.0f, false);
    EXPECT_EQ(bar->CurrentAmount(), 0.0f);
    EXPECT_EQ(bar->BarTarget()->fillAmount(), 0.0f);
}

TEST_F(ProgressBarTest, AnAnimationStepsTheDrawnAmountAndEndsWithTheEvents) {
    auto* bar = MakeBar<FillProgressBarCtrl>(10.0f);
    bar->SetTweenDuration(1.0f);
    bar->tweenEase = EaseUtils::Linear;
    int steps = 0;
    int completions = 0;
    bar->onTweenUpdated.Add([&] { ++steps; });
    bar->onTweenCompleted.Add([&] { ++completions; });

    bar->UpdateCurrentAmount(10.0f, true);
    EXPECT_TRUE(bar->Tweening());
    // The stored amount jumps to the goal at once; the drawn one follows, and the filled event
    // waits for the end. Five frames of 0.1 s are half of the 1 s linear run, hence 5 of 10.
    EXPECT_EQ(bar->CurrentAmount(), 10.0f);
    EXPECT_EQ(bar->DisplayedAmount(), 0.0f);
    StepFrames(5, 0.1);
    EXPECT_NEAR(bar->DisplayedAmount(), 5.0f, 1e-3);
    EXPECT_NEAR(bar->BarTarget()->fillAmount(), 0.5f, 1e-3);
    EXPECT_EQ(text->text, "5/10");
    EXPECT_EQ(filled, 0);

    // Eleven frames make 1.1 s, one more than the duration needs, so rounding in the summed time
    // cannot leave the animation unfinished.
    StepFrames(6, 0.1);
    EXPECT_FALSE(bar->Tweening());
    EXPECT_EQ(bar->DisplayedAmount(), 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(filled, 1);
    EXPECT_GE(steps, 10);

    // Setting a value stops an animation without completing it.
    bar->ModifyProgress(-5.0f, true);
    // Two frames into the way from 10 down to 5. The 20 frames after the value is set would expose
    // an animation that still ran, as the bar would leave 8.
    StepFrames(2, 0.1);
    bar->SetProgressBarValue(8.0f);
    StepFrames(20, 0.1);
    EXPECT_EQ(bar->DisplayedAmount(), 8.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(bar->Tweening());
}

TEST_F(ProgressBarTest, ASizeBarSetsTheWidthKeepingItsAnchorsAndColorsItsImage) {
    auto* bar = MakeBar<SizeProgressBarCtrl>(4.0f, false);
    bar->barValueAtStart = 20.0f;
    bar->barValueAtEnd = 220.0f;
    engine::RectTransform* rect = bar->BarTarget();
    const auto anchorMin = rect->anchorMin();
    bar->SetCurrentAmount(1.0f);
    // 1 of 4 is a quarter of the way from 20 to 220: 20 + 0.25 * 200 = 70. Both ends were changed
    // after activation, so the bar must read them when it draws.
    EXPECT_FLOAT_EQ(rect->rect().width, 70.0f);
    EXPECT_EQ(rect->anchorMin(), anchorMin);
    bar->SetBarColour(engine::Color{1, 0, 0, 1});
    EXPECT_EQ(rect->sceneObject()->GetComponent<engine::Image>()->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(ProgressBarTest, ATargetWithoutTheComponentFailsWithTheTypeName) {
    auto* root = engine::CreateUIObject("bar");
    root->SetActive(false);
    auto* bar = root->AddComponent<FillProgressBarCtrl>();
    bar->barTargetObject = SceneObject::Create("plain", root);
    root->SetActive(true);
    // The missing component is reported in the log during activation; no exception reaches the
    // test.
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Exception, "SizeProgressBarCtrl target is missing a Image component."));
    bar->SetCurrentAmount(1.0f);  // draws nothing, and does not crash
}

TEST_F(ProgressBarTest, TheSceneLoadingBarDrivesTheRealBar) {
    auto* bar = MakeBar<FillProgressBarCtrl>(5.0f);
    auto* loading = SceneObject::Create("loading")->AddComponent<SceneLoadingBarCtrl>();
    loading->SetProgressBar(bar);
    ASSERT_EQ(loading->progressBar(), bar);
    // Lowering the full amount from 5 to 1 matters here: 0.5 would otherwise draw a fill of 0.1.
    loading->progressBar()->SetTargetAmount(1.0f);
    loading->progressBar()->UpdateCurrentAmount(0.5f, false);
    EXPECT_EQ(bar->BarTarget()->fillAmount(), 0.5f);
}

}  // namespace
}  // namespace lexiburst
