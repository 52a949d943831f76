/*
 * Opens tooltips by clicking the button they are tied to, and checks that they close when their
 * time is up and that the display options decide which button states count. The first test ticks
 * the tooltip by hand to control its countdown, while the button runs with the frame loop. A
 * separate test covers a label, whose text changes at once but whose look needs a frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "sdk/engagement/pavilion/ui/label.h"
#include "sdk/engagement/pavilion/ui/tooltip.h"
#include "tests/support/engine_test.h"
#include "tests/support/pavilion_test_kit.h"

namespace bfn::pavilion {
namespace {

using lexiburst::test::pavilion::FadeSequence;
using lexiburst::test::pavilion::MakeComponentElement;

class PavilionTooltipTest : public lexiburst::test::EngineTest {};

TEST_F(PavilionTooltipTest, OpensOnAClickInEitherStateAndClosesAfterItsTime) {
    auto button = MakeComponentElement<Button>("Info", {{"interactive", "noninteractive"}});
    button.component->interactive = FadeSequence("interactive", 0.0f);
    button.component->noninteractive = FadeSequence("noninteractive", 0.0f);
    // Ticked by hand: the frame loop caps a frame's delta below 0.5 s.
    auto tooltip = MakeComponentElement<Tooltip>("Hint", {{"closed", "opened"}}, nullptr, false);
    tooltip.component->button = button.component;
    // The flags are combined so that a click counts in both states; the next test keeps the
    // default, with which a click on a noninteractive button opens nothing.
    tooltip.component->displayOptions = DisplayOptions::Interactive | DisplayOptions::NonInteractive;
    tooltip.component->opened = FadeSequence("opened", 0.0f);
    tooltip.component->closed = FadeSequence("closed", 0.0f);
    int closings = 0;
    // Counts starts of the closing look, which tells the request to close apart from the moment it
    // begins to play.
    tooltip.component->closed.Start.Add([&] { ++closings; });
    button.component->Initialize();
    tooltip.component->Initialize();
    EXPECT_EQ(tooltip.component->openDuration, 2.0f);

    button.component->Click();
    // Three ticks use 1.5 of the 2 seconds, so the tooltip is fully open and no closing transition
    // may be queued yet.
    for (int tick = 0; tick < 3; ++tick) tooltip.component->Tick(0.5f);
    EXPECT_EQ(tooltip.Weight("opened"), 1.0f);
    EXPECT_FALSE(tooltip.group(0)->HasPendingTransitions());
    tooltip.component->Tick(0.5f);  // the fourth tick after the click plays `closed`
    EXPECT_EQ(tooltip.component->remainingDuration(), 0.0f);
    EXPECT_TRUE(tooltip.group(0)->HasPendingTransitions());
    tooltip.component->Tick(0.5f);  // which its visual object runs from the next tick on
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(tooltip.Weight("closed"), 1.0f);

    StepFrame(0.1);
    button.component->SetInteractive(false);
    button.component->Click();
    // One tick is enough to show the tooltip again, since its opening fade takes no time. The
    // button is noninteractive now, so this covers the second flag.
    tooltip.component->Tick(0.5f);
    EXPECT_EQ(tooltip.Weight("opened"), 1.0f);
}

TEST_F(PavilionTooltipTest, ADisplayOptionLeavesTheOtherStateClosed) {
    auto button = MakeComponentElement<Button>("Info", {});
    auto tooltip = MakeComponentElement<Tooltip>("Hint", {{"closed", "opened"}});
    tooltip.component->button = button.component;
    tooltip.component->opened = FadeSequence("opened", 0.0f);
    button.component->Initialize();
    tooltip.component->Initialize();
    button.component->SetInteractive(false);
    button.component->Click();
    StepFrame(0.5);
    EXPECT_EQ(tooltip.Weight("opened"), 0.0f);
    // No time left to run shows that the click did not even start the countdown.
    EXPECT_EQ(tooltip.component->remainingDuration(), 0.0f);
}

TEST_F(PavilionTooltipTest, ALabelShowsItsTextAndLooks) {
    auto label = MakeComponentElement<Label>("Price", {{"inactive", "active"}});
    // The text component has to be on the element before Initialize(), as SetText is expected to
    // write to it.
    auto* text = label.element.object->AddComponent<engine::Text>();
    label.component->active = FadeSequence("active", 0.0f);
    label.component->inactive = FadeSequence("inactive", 0.0f);
    label.component->Initialize();
    label.component->SetText("1.99");
    // Read before any frame is stepped: the text does not wait for a tick, unlike the look further
    // down.
    EXPECT_EQ(text->text, "1.99");
    EXPECT_EQ(label.component->Text(), "1.99");
    label.component->SetActive(true);
    StepFrame(0.1);
    EXPECT_EQ(label.Weight("active"), 1.0f);
}

}  // namespace
}  // namespace bfn::pavilion
