/*
 * Sends simulated touches to a button and a toggle on an overlay canvas and checks which looks
 * play and which events fire. Touches are queued through InputFeed and take effect when a frame is
 * stepped. Both fixtures use fades of zero length, so a look reaches full weight within the
 * stepped frames, and their handlers record into fixture members. The button runs through a table
 * of gestures, while the toggle tests compare one ordered list of events.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "sdk/engagement/pavilion/ui/toggle.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"
#include "tests/support/pavilion_test_kit.h"

namespace bfn::pavilion {
namespace {

using engine::InputFeed;
using engine::TouchPhase;
using engine::Vector2;
using lexiburst::test::pavilion::ComponentElement;
using lexiburst::test::pavilion::FadeSequence;
using lexiburst::test::pavilion::MakeComponentElement;

// Must hit the component under test, while kOff must miss it; the leave gesture relies on the move
// from one to the other.
constexpr Vector2 kOn{540, 960};
constexpr Vector2 kOff{100, 100};

// What a finger does to the component in the middle of the screen.
enum class Gesture { Press, PressAndRelease, PressAndLeave, Tap };

struct PointerCase {
    const char* name;
    bool interactive;
    Gesture gesture;
    bool downPlayed;  // its press look shows
    bool upPlayed;    // its release look was played
    int clicked;
    int clickedNonInteractive;
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

// Shared by TEST_P and TEST_F tests. GetParam() has no value in the latter, so SetUp and the
// helpers must not call it.
class PavilionButtonTest : public lexiburst::test::EngineTest, public ::testing::WithParamInterface<PointerCase> {
protected:
    void SetUp() override {
        canvas = lexiburst::test::MakeOverlayCanvas("Canvas", 0);
        // Press looks and interactivity looks sit in separate groups, so one can change without
        // taking weight from the other.
        button = MakeComponentElement<Button>("Play", {{"up", "down"}, {"interactive", "noninteractive", "idle"}},
                                              canvas->sceneObject());
        button.component->up = FadeSequence("up", 0.0f);
        button.component->down = FadeSequence("down", 0.0f);
        button.component->interactive = FadeSequence("interactive", 0.0f);
        button.component->noninteractive = FadeSequence("noninteractive", 0.0f);
        button.component->Clicked.Add([this](IClickable* sender) {
            EXPECT_EQ(sender, button.component);
            ++clicked;
        });
        button.component->ClickedNonInteractive.Add([this](IClickable*) { ++clickedNonInteractive; });
        button.component->Initialize();
        StepFrame(0.1);
        // Watch the release look: it leaves a note when its run starts.
        button.component->up.Start.Add([this] { ++upRuns; });
    }

    // Steps a frame between the two touch events, so that the component handles the press before
    // the release or the move.
    void Perform(Gesture gesture) {
        InputFeed::Touch(0, TouchPhase::Began, kOn);
        StepFrame(0.1);
        if (gesture == Gesture::PressAndRelease || gesture == Gesture::Tap) InputFeed::Touch(0, TouchPhase::Ended, kOn);
        if (gesture == Gesture::PressAndLeave) InputFeed::Touch(0, TouchPhase::Moved, kOff);
        StepFrame(0.1);
    }

    engine::Canvas* canvas = nullptr;
    ComponentElement<Button> button;
    int clicked = 0;
    int clickedNonInteractive = 0;
    int upRuns = 0;
};

TEST_P(PavilionButtonTest, PointersPressReleaseAndClick) {
    const PointerCase& c = GetParam();
    if (!c.interactive) {
        button.component->SetInteractive(false);
        StepFrame(0.1);
    }
    if (c.gesture == Gesture::Press) {
        InputFeed::Touch(0, TouchPhase::Began, kOn);
        StepFrame(0.1);
    } else {
        Perform(c.gesture);
    }
    // The press look can be seen only while it still shows, since after a release or a leave `up`
    // has taken over the group. For an interactive tap both sides are therefore false: upRuns is
    // above 0 and upPlayed is set, even though downPlayed is true.
    EXPECT_EQ(button.Weight("down") == 1.0f && upRuns == 0, c.downPlayed && !c.upPlayed);
    EXPECT_EQ(upRuns > 0, c.upPlayed);
    EXPECT_EQ(clicked, c.clicked);
    EXPECT_EQ(clickedNonInteractive, c.clickedNonInteractive);
}

// A non-interactive button shows no press look, yet its release look plays and the tap is reported
// through ClickedNonInteractive. Sliding off plays the release look and counts as no click of
// either kind.
INSTANTIATE_TEST_SUITE_P(
    Gestures, PavilionButtonTest,
    ::testing::Values(PointerCase{"PressInteractive", true, Gesture::Press, true, false, 0, 0},
                      PointerCase{"PressNonInteractive", false, Gesture::Press, false, false, 0, 0},
                      PointerCase{"ReleaseInteractive", true, Gesture::Tap, true, true, 1, 0},
                      PointerCase{"ReleaseNonInteractive", false, Gesture::Tap, false, true, 0, 1},
                      PointerCase{"LeaveWhilePressed", true, Gesture::PressAndLeave, true, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PavilionButtonTest, ClickFromCodeRaisesClickedAndPlaysNothing) {
    // The event is raised inside the call, with no frame stepped. No fade is queued in either
    // group, so the press and release looks belong to pointer input alone.
    button.component->Click();
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(button.group(0)->HasPendingTransitions());
    EXPECT_FALSE(button.group(1)->HasPendingTransitions());
}

TEST_F(PavilionButtonTest, ItStartsInteractiveWithItsLookAppliedAtOnce) {
    EXPECT_TRUE(button.component->IsInteractive());
    EXPECT_EQ(button.Weight("interactive"), 1.0f);
    std::vector<bool> reported;
    // Both events pass the new value, so the list reads false, false; it shows that both fired,
    // not which came first.
    button.component->SetInteractiveStart.Add([&](IInteractive*, bool value) { reported.push_back(value); });
    button.component->SetInteractiveComplete.Add([&](IInteractive*, bool value) { reported.push_back(value); });
    button.component->SetInteractive(false);
    StepFrame(0.1);
    EXPECT_EQ(reported, (std::vector<bool>{false, false}));
    EXPECT_EQ(button.Weight("noninteractive"), 1.0f);
}

class PavilionToggleTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        canvas = lexiburst::test::MakeOverlayCanvas("Canvas", 0);
        toggle = MakeComponentElement<Toggle>(
            "Sound", {{"up", "down"}, {"off", "on"}, {"interactive", "noninteractive"}}, canvas->sceneObject());
        // The first entry names std::pair and so fixes the element type; the braced entries after
        // it convert to that type.
        for (auto [sequence, id] : {std::pair{&toggle.component->up, "up"}, {&toggle.component->down, "down"},
                                    {&toggle.component->on, "on"}, {&toggle.component->off, "off"},
                                    {&toggle.component->interactive, "interactive"},
                                    {&toggle.component->noninteractive, "noninteractive"}})
            *sequence = FadeSequence(id, 0.0f);
        // This handler and the next write to one list, so a comparison checks the order across
        // both events as well as their values.
        toggle.component->Toggled.Add([this](IToggleable* sender, bool on) {
            EXPECT_EQ(sender, toggle.component);
            events.push_back(on ? "toggled on" : "toggled off");
        });
        toggle.component->ValueChanged.Add([this](bool on) { events.push_back(on ? "value on" : "value off"); });
        toggle.component->Initialize();
        StepFrame(0.1);
    }

    // Queues press and release before any frame, then leaves three frames for them to arrive and
    // for the new look to show in the weights.
    void Tap() {
        InputFeed::Touch(0, TouchPhase::Began, kOn);
        InputFeed::Touch(0, TouchPhase::Ended, kOn);
        StepFrames(3, 0.1);
    }

    engine::Canvas* canvas = nullptr;
    ComponentElement<Toggle> toggle;
    std::vector<std::string> events;
};

TEST_F(PavilionToggleTest, ATapSwitchesItAndReportsToggledBeforeValueChanged) {
    EXPECT_FALSE(toggle.component->IsOn());
    EXPECT_TRUE(toggle.component->IsInteractive());
    EXPECT_EQ(toggle.Weight("off"), 1.0f);  // no on or off look was played
    Tap();
    EXPECT_TRUE(toggle.component->IsOn());
    EXPECT_EQ(toggle.Weight("on"), 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"toggled on", "value on"}));
    Tap();
    EXPECT_FALSE(toggle.component->IsOn());
    EXPECT_EQ(events, (std::vector<std::string>{"toggled on", "value on", "toggled off", "value off"}));
}

TEST_F(PavilionToggleTest, AClickOnANonInteractiveToggleChangesNothing) {
    toggle.component->SetInteractive(false);
    StepFrame(0.1);
    // Tries both routes, a finger and a call from code; neither may switch the toggle or raise an
    // event.
    Tap();
    toggle.component->Click();
    StepFrame(0.1);
    EXPECT_FALSE(toggle.component->IsOn());
    EXPECT_EQ(toggle.Weight("off"), 1.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(PavilionToggleTest, SwitchingWithoutNotifyChangesOnlyTheLook) {
    toggle.component->SetIsOnWithoutNotify(true);
    StepFrame(0.1);
    EXPECT_TRUE(toggle.component->IsOn());
    EXPECT_EQ(toggle.Weight("on"), 1.0f);
    EXPECT_TRUE(events.empty());
    // Switching back with events shows that the listeners were attached all along and that the
    // silent call really set the value, as off is now reported as a change.
    toggle.component->SetIsOn(false, true);
    StepFrame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"toggled off", "value off"}));
}

}  // namespace
}  // namespace bfn::pavilion
