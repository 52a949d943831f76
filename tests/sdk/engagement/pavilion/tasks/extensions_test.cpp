/*
 * Checks that the awaitable forms of playing, opening, closing and switching return tasks that end
 * on the right tick, and that they end even when no event will report it. The fixture builds a
 * screen whose two looks fade over 0.25 s. A test starts a task, steps frames of 0.1 s and
 * compares the task with the events seen so far. Events must be raised before the task completes,
 * so some handlers look at the task themselves.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tasks/task.h"
#include "sdk/engagement/pavilion/tasks/extensions.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "sdk/engagement/pavilion/ui/container.h"
#include "sdk/engagement/pavilion/ui/screen.h"
#include "sdk/engagement/pavilion/ui/toggle.h"
#include "tests/support/engine_test.h"
#include "tests/support/pavilion_test_kit.h"

namespace bfn::pavilion {
namespace {

using lexiburst::test::pavilion::ComponentElement;
using lexiburst::test::pavilion::FadeSequence;
using lexiburst::test::pavilion::MakeComponentElement;

class PavilionAwaitableTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        screen = MakeComponentElement<Screen>("Shop", {{"closed", "opened"}});
        // At 0.1 s per frame this fade is unfinished at 0.1 and 0.2 and done at 0.3, which is why
        // the tests expect completion on the third frame.
        screen.component->opened = FadeSequence("opened", 0.25f);
        screen.component->closed = FadeSequence("closed", 0.25f);
        screen.component->Initialize();
        StepFrame(0.1);
    }

    VisualObject& ScreenVisual() { return *screen.component->GetVisualObject(); }

    ComponentElement<Screen> screen;
};

TEST_F(PavilionAwaitableTest, OpenAsyncCompletesOnTheTickTheFadeCompletesAfterBothEvents) {
    std::vector<std::string> seen;
    // Declared ahead of the handlers, which capture it by reference and read it when the event
    // fires. If it completed before OpenComplete, the recorded text would differ and the last
    // comparison would fail.
    engine::Task<void> task;
    screen.component->OpenStart.Add([&](Screen*) { seen.push_back("open start"); });
    screen.component->OpenComplete.Add([&](Screen*) {
        seen.push_back(task.IsCompleted() ? "open complete after the task" : "open complete");
    });
    task = ScreenExtensions::OpenAsync(*screen.component);
    StepFrames(2, 0.1);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(seen, (std::vector<std::string>{"open start"}));
    StepFrame(0.1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(seen, (std::vector<std::string>{"open start", "open complete"}));
}

TEST_F(PavilionAwaitableTest, APlayQueuedBehindAnEarlierRunCompletesWithIt) {
    Sequence& opened = screen.component->opened;
    const engine::Task<void> first = SequenceExtensions::PlayAsync(opened, ScreenVisual());
    // Two fades of 0.25 s played one after the other would take 0.5 s, yet both tasks are done at
    // 0.3 s.
    const engine::Task<void> second = SequenceExtensions::PlayAsync(opened, ScreenVisual());
    StepFrames(2, 0.1);
    EXPECT_FALSE(first.IsCompleted());
    StepFrame(0.1);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());  // the earlier run's Complete is the first one after it
}

TEST_F(PavilionAwaitableTest, AnEmptyContainerChangesInteractivityAtOnce) {
    auto container = MakeComponentElement<Container>("Panel", {});
    container.component->Initialize();
    // With no child and no look there is nothing to wait for, so the task is complete when it is
    // returned, before any frame.
    EXPECT_TRUE(InteractiveExtensions::SetInteractiveAsync(*container.component, false, true).IsCompletedSuccessfully());
    EXPECT_FALSE(container.component->IsInteractive());
}

TEST_F(PavilionAwaitableTest, SetToggleAsyncCompletesAfterToggledAndValueChanged) {
    auto toggle = MakeComponentElement<Toggle>("Sound", {{"off", "on"}});
    toggle.component->on = FadeSequence("on", 0.2f);
    toggle.component->off = FadeSequence("off", 0.2f);
    toggle.component->Initialize();
    std::vector<std::string> seen;
    engine::Task<void> task;
    toggle.component->Toggled.Add([&](IToggleable*, bool on) { seen.push_back(on ? "toggled on" : "toggled off"); });
    toggle.component->ValueChanged.Add([&](bool on) { seen.push_back(on ? "value on" : "value off"); });
    // Notes whether the task had already ended when the fade completed; "late" would mean that the
    // awaiting code was released before this listener ran.
    toggle.component->on.Complete.Add([&] { seen.push_back(task.IsCompleted() ? "late" : "on complete"); });

    task = ToggleExtensions::SetToggleAsync(*toggle.component, true);
    // Half of the 0.2 s fade. Toggled and ValueChanged are already out, because they report the
    // switch and not the end of the look.
    StepFrame(0.1);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(seen, (std::vector<std::string>{"toggled on", "value on"}));
    StepFrame(0.1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(seen, (std::vector<std::string>{"toggled on", "value on", "on complete"}));
    EXPECT_TRUE(toggle.component->IsOn());
}

TEST_F(PavilionAwaitableTest, AStepNamingAnUnknownStateFaultsTheTask) {
    // The id matches no state of the screen. The failure comes back inside the task, not as an
    // exception from PlayAsync, and no run-end hook stays behind on the sequence.
    Sequence broken = FadeSequence("nowhere");
    const engine::Task<void> task = SequenceExtensions::PlayAsync(broken, ScreenVisual());
    ASSERT_TRUE(task.IsFaulted());
    StepFrames(3, 0.1);  // nothing queued for it hears anything either
    EXPECT_FALSE(broken.HasPendingRunEndHooks());
}

TEST_F(PavilionAwaitableTest, AScreenDestroyedWhileClosingCompletesTheWait) {
    screen.component->Open(true);
    StepFrame(0.1);
    const engine::Task<void> task = ScreenExtensions::CloseAsync(*screen.component);
    StepFrame(0.1);
    EXPECT_FALSE(task.IsCompleted());
    // Only 0.1 s of the 0.25 s fade has passed, so it never gets to finish. The wait has to end
    // all the same, and as a success, so that the awaiting code is not left hanging.
    engine::Destroy(screen.element.object);
    StepFrame(0.1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    StepFrame(0.1);
}

// Waits that nothing would ever report; each must still end.
struct SilentCase {
    const char* name;
    // Starts the wait on the fixture's screen. GoogleTest builds a new fixture for each case, so a
    // case may change the sequences freely.
    std::function<engine::Task<void>(ComponentElement<Screen>&)> start;
};
void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

class PavilionAwaitableSilentTest : public PavilionAwaitableTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(PavilionAwaitableSilentTest, TheWaitEnds) {
    engine::Task<void> task = GetParam().start(screen);
    // The bound turns a wait that never ends into a failed check instead of a hung test.
    StepUntil([&] { return task.IsCompleted(); }, 10, 0.1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

INSTANTIATE_TEST_SUITE_P(
    Mended, PavilionAwaitableSilentTest,
    ::testing::Values(
        SilentCase{"EmptySequence",
                   [](ComponentElement<Screen>& s) {
                       s.component->opened.transitionData.clear();
                       return ScreenExtensions::OpenAsync(*s.component);
                   }},
        SilentCase{"WithoutEvents",
                   [](ComponentElement<Screen>& s) {
                       return SequenceExtensions::PlayAsync(s.component->opened, *s.component->GetVisualObject(),
                                                            false, false, false);
                   }},
        SilentCase{"DroppedByALaterInterruptingPlay",
                   [](ComponentElement<Screen>& s) {
                       auto task = ScreenExtensions::OpenAsync(*s.component);
                       // Plays the other look on the same visual object before a frame has passed,
                       // so the opening run is dropped before its fade can finish.
                       s.component->closed.Play(*s.component->GetVisualObject(), false, true, false);
                       return task;
                   }},
        SilentCase{"WithoutNotify",
                   [](ComponentElement<Screen>& s) {
                       // This switch raises neither Toggled nor ValueChanged, so the task cannot
                       // rely on them to end.
                       auto toggle = MakeComponentElement<Toggle>("Music", {{"off", "on"}}, s.element.object, false);
                       toggle.component->on = FadeSequence("on", 0.2f);
                       toggle.component->Initialize();
                       s.component->AddChild(toggle.component);
                       return ToggleExtensions::SetIsOnWithoutNotifyAsync(*toggle.component, true);
                   }},
        SilentCase{"ChildWithAnEmptySequence",
                   [](ComponentElement<Screen>& s) {
                       // None of the button's sequences is assigned, so the child has no look to
                       // play when the screen's interactivity changes, and the screen's task must
                       // not wait for one.
                       auto button = MakeComponentElement<Button>("Buy", {{"rest"}}, s.element.object, false);
                       s.component->AddChild(button.component);
                       return InteractiveExtensions::SetInteractiveAsync(*s.component, false, false);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bfn::pavilion
