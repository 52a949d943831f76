/*
 * Records the events of a container and a screen as strings and compares them, in order, with what
 * each step should produce. The fixture subscribes to the container's start and complete events,
 * builds fading buttons below it and lists them as children. Tests then change the interactive
 * state and step frames of 0.1 s, because children with fades report back from their ticks and not
 * from the call that changed them. The events share one vector, so a test clears it when it wants
 * to look at a later change alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/engagement/pavilion/ui/button.h"
#include "sdk/engagement/pavilion/ui/container.h"
#include "sdk/engagement/pavilion/ui/screen.h"
#include "tests/support/engine_test.h"
#include "tests/support/pavilion_test_kit.h"

namespace bfn::pavilion {
namespace {

using lexiburst::test::pavilion::ComponentElement;
using lexiburst::test::pavilion::FadeSequence;
using lexiburst::test::pavilion::MakeComponentElement;

class PavilionContainerTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        container = MakeComponentElement<Container>("Panel", {});
        // Subscribed before any test calls Initialize(), so the first change, which Initialize()
        // itself makes, is recorded as well.
        container.component->SetInteractiveStart.Add([this](IInteractive* sender, bool value) {
            EXPECT_EQ(sender, container.component);
            events.push_back(std::string("start ") + (value ? "on" : "off"));
        });
        container.component->SetInteractiveComplete.Add([this](IInteractive*, bool value) {
            events.push_back(std::string("complete ") + (value ? "on" : "off"));
        });
    }

    // A button under the container whose (non)interactive looks fade in the given time.
    ComponentElement<Button> Child(const std::string& name, float fade) {
        // The closing false keeps the button from being ticked on its own. Its fades then move
        // only when the container ticks it, which the test of RemoveChild depends on.
        auto child = MakeComponentElement<Button>(name, {{"interactive", "noninteractive"}}, container.element.object,
                                                  false);
        child.component->interactive = FadeSequence("interactive", fade);
        child.component->noninteractive = FadeSequence("noninteractive", fade);
        return child;
    }

    // Fills the three lists directly and initialises nothing, so tests call it before the
    // container's Initialize(), which then reaches the child.
    void Adopt(const ComponentElement<Button>& child) {
        container.component->initialisables.emplace_back(child.component);
        container.component->tickables.emplace_back(child.component);
        container.component->interactives.emplace_back(child.component);
    }

    ComponentElement<Container> container;
    std::vector<std::string> events;
};

TEST_F(PavilionContainerTest, WithoutInteractiveChildrenItStartsAndCompletesAtOnce) {
    container.component->Initialize();
    // No frame is stepped here: with no child to wait for, both events come out of the call
    // itself.
    EXPECT_EQ(events, (std::vector<std::string>{"start on", "complete on"}));
    container.component->SetInteractive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"start on", "complete on", "start off", "complete off"}));
    EXPECT_FALSE(container.component->IsInteractive());
}

TEST_F(PavilionContainerTest, ItCompletesOnceWhenItsLastChildHasFinished) {
    // The fades differ so that the children finish in different frames: with 0.1 s steps A ends in
    // the first frame, B in the second and C in the third.
    const auto a = Child("A", 0.1f), b = Child("B", 0.2f), c = Child("C", 0.3f);
    Adopt(a), Adopt(b), Adopt(c);
    container.component->Initialize();
    StepFrame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"start on", "complete on"}));  // the instant first change
    events.clear();

    container.component->SetInteractive(false);
    StepFrame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"start off"}));
    // After this step 0.2 s have passed: A and B are done, but C is at two thirds of its 0.3 s, so
    // the container must still hold back its complete event.
    StepFrame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"start off"}));
    StepFrame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"start off", "complete off"}));
    EXPECT_EQ(c.Weight("noninteractive"), 1.0f);
    // Extra frames after the end would expose a completion that is reported again; the count has
    // to stay at start plus complete.
    StepFrames(3, 0.1);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(PavilionContainerTest, AnInstantChangeCompletesOnEachChildsNextTick) {
    // A played fade of 0.5 s would need five frames of 0.1 s. Completion after a single frame
    // therefore shows that the first change skips the fade.
    const auto a = Child("A", 0.5f), b = Child("B", 0.5f);
    Adopt(a), Adopt(b);
    container.component->Initialize();
    EXPECT_TRUE(events.empty());  // the children report from their ticks
    StepFrame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"start on", "complete on"}));
    EXPECT_EQ(a.Weight("interactive"), 1.0f);
}

TEST_F(PavilionContainerTest, ALaterChangeSilencesTheOneItInterrupts) {
    const auto a = Child("A", 0.3f);
    Adopt(a);
    container.component->Initialize();
    StepFrame(0.1);
    events.clear();
    // The child drops its switch-off before it starts: the container
    // reports only the change that happens.
    container.component->SetInteractive(false);
    // Follows with no frame in between, so the child has not yet ticked its switch-off when the
    // opposite change arrives.
    container.component->SetInteractive(true);
    // The 0.3 s fade needs three of these frames; the other two leave room for a stray "off" event
    // to show up.
    StepFrames(5, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"start on", "complete on"}));
}

TEST_F(PavilionContainerTest, AddChildInitialisesTheChildAndTicksItFromTheNextFrame) {
    // Initialised while still empty, so AddChild has to bring the new child up to the container's
    // state by itself.
    container.component->Initialize();
    const auto a = Child("A", 0.25f);
    // Down borrows the "noninteractive" state, which makes a press readable as that state's
    // weight.
    a.component->down = FadeSequence("noninteractive", 0.25f);
    container.component->AddChild(a.component);
    EXPECT_TRUE(a.component->IsInitialized());
    EXPECT_TRUE(a.component->IsInteractive());
    EXPECT_TRUE(container.component->ContainsChild(a.component));
    StepFrame(0.1);
    EXPECT_EQ(a.Weight("interactive"), 1.0f);  // ticked by the container

    container.component->RemoveChild(a.component);
    EXPECT_FALSE(container.component->ContainsChild(a.component));
    a.component->Down();
    // Had the button been ticked, 0.1 s of the 0.25 s fade would have put the weight at 0.4
    // instead of 0.
    StepFrame(0.1);
    EXPECT_EQ(a.Weight("noninteractive"), 0.0f);  // no longer ticked
}

TEST_F(PavilionContainerTest, ContainsChildSeesAChildListedOnlyAsInteractive) {
    const auto a = Child("A", 0.25f);
    // Left out of the other two lists on purpose: being in this one is enough to count as a child.
    container.component->interactives.emplace_back(a.component);
    EXPECT_TRUE(container.component->ContainsChild(a.component));
    EXPECT_FALSE(container.component->ContainsChild(container.component));
}

TEST_F(PavilionContainerTest, AScreenOpensAndClosesWithItsEvents) {
    auto screen = MakeComponentElement<Screen>("Shop", {{"closed", "opened"}});
    screen.component->opened = FadeSequence("opened");
    screen.component->closed = FadeSequence("closed");
    std::vector<std::string> seen;
    screen.component->OpenStart.Add(
        [&](Screen* sender) { seen.push_back(sender == screen.component ? "open start" : "?"); });
    screen.component->OpenComplete.Add([&](Screen*) { seen.push_back("open complete"); });
    screen.component->CloseStart.Add([&](Screen*) { seen.push_back("close start"); });
    screen.component->CloseComplete.Add([&](Screen*) { seen.push_back("close complete"); });
    screen.component->Initialize();

    screen.component->Open(true);
    // Open only requests the change. The events come with the next frame's tick, so nothing may
    // have been seen yet.
    EXPECT_TRUE(seen.empty());
    StepFrame(0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"open start", "open complete"}));
    EXPECT_EQ(screen.Weight("opened"), 1.0f);
    screen.component->Close();
    StepFrames(3, 0.1);
    EXPECT_EQ(seen, (std::vector<std::string>{"open start", "open complete", "close start", "close complete"}));
}

}  // namespace
}  // namespace bfn::pavilion
