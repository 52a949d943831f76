/*
 * Drives three scene controllers that show or hide debug objects, and checks what is visible after
 * debug mode, the on-screen flag or the controller's enabled state changes. Each fixture builds
 * its controller on an inactive object, fills the public fields and then activates it. Tests
 * package the debug device list before that, so the controller wakes with debug mode already
 * settled. After that the tests act through the DebugState flag and the DebugEvents events, or
 * directly on the controller, and read activeSelf or the label text.
 */
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "debug/events/debug_events.h"
#include "debug/on_screen/debug_container_ctrl.h"
#include "debug/on_screen/gameplay_debug_ui_ctrl.h"
#include "debug/on_screen/on_screen_debug_enabler_ctrl.h"
#include "debug/state/debug_state.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "tests/debug/debug_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::SceneObject;

class OnScreenDebugUITest : public test::EngineTest {
protected:
    // The controller on an object built inactive, its label wired before it wakes.
    GameplayDebugUICtrl* MakeDebugUI() {
        SceneObject* object = SceneObject::Create("GameplayDebugUI");
        object->SetActive(false);
        auto* debug = object->AddComponent<GameplayDebugUICtrl>();
        SceneObject* labelObject = SceneObject::Create("WordGenDebugText", object);
        label = labelObject->AddComponent<engine::Text>();
        debug->wordGenDebugText = label;
        object->SetActive(true);
        // One frame passes before the controller is handed back, so the tests look at its state
        // after start-up, not halfway through it.
        StepFrame();
        return debug;
    }
    bool LabelShown() const { return label->sceneObject()->activeSelf(); }

    // Filled by MakeDebugUI, so LabelShown and the label's text can be used only after that call.
    engine::Text* label = nullptr;
};

TEST_F(OnScreenDebugUITest, TheReportIsReplacedThenAppendedWithNothingBetween) {
    test::PackageDebugDevice(true);
    DebugState::SetOnScreenDebugEnabled(true);
    MakeDebugUI();
    label->text = "old report";
    // Raising the set event with an empty text clears "old report". The three appends then build
    // "a", "ab" and "abc", with no separator or line break added.
    DebugEvents::SetDebugWordGenText.Raise("");
    for (const char* piece : {"a", "b", "c"}) DebugEvents::AppendDebugWordGenText.Raise(piece);
    EXPECT_EQ(label->text, "abc");
    DebugEvents::SetDebugWordGenText.Raise("WORDS: 2\n.");
    EXPECT_EQ(label->text, "WORDS: 2\n.");
}

// One row of the gate's truth table: the two inputs and whether the label should then be active.
struct GateCase {
    bool debugMode;
    bool flag;
    bool shown;
};

// GoogleTest finds this function by argument lookup and uses it to print the parameter. Without it
// a failing case would be shown as raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << "debug mode " << c.debugMode << ", flag " << c.flag << ", shown " << c.shown;
}

class OnScreenDebugUIGateTest : public OnScreenDebugUITest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(OnScreenDebugUIGateTest, TheLabelShowsOnlyInDebugModeWithTheFlag) {
    test::PackageDebugDevice(GetParam().debugMode);
    // The flag is written only for the rows that want it on; the others rely on it being off at
    // the start of a test. The write comes before the controller exists, so this covers the state
    // applied on start-up and not the change event.
    if (GetParam().flag) DebugState::SetOnScreenDebugEnabled(true);
    MakeDebugUI();
    EXPECT_EQ(LabelShown(), GetParam().shown);
}

// The rows cover the four combinations of the two inputs, and only the one with both on shows the
// label.
INSTANTIATE_TEST_SUITE_P(OnScreenDebug, OnScreenDebugUIGateTest,
                         ::testing::Values(GateCase{true, true, true}, GateCase{true, false, false},
                                           GateCase{false, true, false}, GateCase{false, false, false}),
                         [](const ::testing::TestParamInfo<GateCase>& info) {
                             // Test names must be unique and free of spaces and punctuation, so
                             // the name is put together from the two inputs: {true, false, false}
                             // becomes "DebugModeFlagOff".
                             return std::string(info.param.debugMode ? "DebugMode" : "NoDebugMode") +
                                    (info.param.flag ? "FlagOn" : "FlagOff");
                         });

TEST_F(OnScreenDebugUITest, AWriteOfTheFlagReappliesAtOnce) {
    test::PackageDebugDevice(true);
    // Built with the flag still off, so the label's later appearance can come only from the write
    // that follows, with no frame stepped in between.
    MakeDebugUI();
    EXPECT_FALSE(LabelShown());
    DebugState::SetOnScreenDebugEnabled(true);
    EXPECT_TRUE(LabelShown());
    // Something else hid it: the same value written again shows it again.
    label->sceneObject()->SetActive(false);
    DebugState::SetOnScreenDebugEnabled(true);
    EXPECT_TRUE(LabelShown());
    DebugState::SetOnScreenDebugEnabled(false);
    EXPECT_FALSE(LabelShown());
}

TEST_F(OnScreenDebugUITest, ADisabledControllerHearsNoEvent) {
    test::PackageDebugDevice(true);
    GameplayDebugUICtrl* debug = MakeDebugUI();
    // Disabling comes before the flag write and the raises, so the label must stay hidden and keep
    // its text.
    debug->SetEnabled(false);
    label->text = "kept";
    DebugState::SetOnScreenDebugEnabled(true);
    DebugEvents::SetDebugWordGenText.Raise("");
    DebugEvents::AppendDebugWordGenText.Raise("x");
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(label->text, "kept");
    // These checks go further than the unchanged label: the controller has to remove its handlers
    // when disabled, not just ignore the calls. They also require that nothing else in the scene
    // is subscribed to these events.
    EXPECT_FALSE(DebugEvents::SetDebugWordGenText.HasHandlers());
    EXPECT_FALSE(DebugEvents::AppendDebugWordGenText.HasHandlers());
    EXPECT_FALSE(DebugEvents::OnScreenDebugEnabledChanged.HasHandlers());
}

class OnScreenDebugEnablerTest : public test::EngineTest {
protected:
    OnScreenDebugEnablerCtrl* MakeEnabler() {
        SceneObject* object = SceneObject::Create("Enabler");
        object->SetActive(false);
        auto* enabler = object->AddComponent<OnScreenDebugEnablerCtrl>();
        // With the periodic check off, the changes seen in these tests have to come from waking,
        // enabling or the flag's event.
        enabler->checkPeriodically = false;
        shown = SceneObject::Create("DebugObject", object);
        // The null entry stands for an unfilled slot in the list; the controller has to step over
        // it each time it applies the state.
        enabler->debugObjects = {engine::Ref<SceneObject>(shown), nullptr};
        object->SetActive(true);
        StepFrame();
        return enabler;
    }

    SceneObject* shown = nullptr;
};

TEST_F(OnScreenDebugEnablerTest, OutsideDebugModeItsObjectsStayHiddenWhateverTheFlag) {
    test::PackageDebugDevice(false);
    DebugState::SetOnScreenDebugEnabled(true);
    MakeEnabler();
    EXPECT_FALSE(shown->activeSelf());
    // Off and on again while the enabler is listening, so both the state applied at start-up and
    // the reaction to a change are held back outside debug mode.
    DebugState::SetOnScreenDebugEnabled(false);
    DebugState::SetOnScreenDebugEnabled(true);
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(OnScreenDebugEnablerTest, InDebugModeItFollowsTheFlagAtOnce) {
    test::PackageDebugDevice(true);
    OnScreenDebugEnablerCtrl* enabler = MakeEnabler();
    EXPECT_FALSE(shown->activeSelf());
    DebugState::SetOnScreenDebugEnabled(true);
    EXPECT_TRUE(shown->activeSelf());
    DebugState::SetOnScreenDebugEnabled(false);
    EXPECT_FALSE(shown->activeSelf());

    // Disabled, it hears neither the flag nor the host.
    enabler->SetEnabled(false);
    DebugState::SetOnScreenDebugEnabled(true);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_FALSE(DebugEvents::OnScreenDebugEnabledChanged.HasHandlers());
    // Enabled again (a pooled tile taken out), it catches up with the write
    // it missed, and listens again.
    enabler->SetEnabled(true);
    EXPECT_TRUE(shown->activeSelf());
    DebugState::SetOnScreenDebugEnabled(false);
    EXPECT_FALSE(shown->activeSelf());
}

class DebugContainerTest : public test::EngineTest {
protected:
    // Unlike the other builders this one steps no frame, so a test can look at the objects between
    // waking and starting. Callers that want the started state call StepFrame themselves. The two
    // objects are not children of the container, and the null between them checks that an empty
    // slot does not stop the walk before the second.
    DebugContainerCtrl* MakeContainer() {
        SceneObject* object = SceneObject::Create("DebugContainer");
        object->SetActive(false);
        auto* container = object->AddComponent<DebugContainerCtrl>();
        first = SceneObject::Create("First");
        second = SceneObject::Create("Second");
        container->debugObjs = {engine::Ref<SceneObject>(first), nullptr, engine::Ref<SceneObject>(second)};
        object->SetActive(true);
        return container;
    }

    SceneObject* first = nullptr;
    SceneObject* second = nullptr;
};

TEST_F(DebugContainerTest, ItsObjectsAreHiddenFromCreationUntilItStartsEvenInDebugMode) {
    test::PackageDebugDevice(true);
    MakeContainer();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // The first frame runs the container's start, and only then does debug mode let the objects
    // show.
    StepFrame();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
}

TEST_F(DebugContainerTest, OutsideDebugModeItsObjectsStayHiddenAndACheckReapplies) {
    test::PackageDebugDevice(false);
    DebugContainerCtrl* container = MakeContainer();
    StepFrame();
    EXPECT_FALSE(first->activeSelf());
    // Shown by hand to play the part of other code; calling CheckDebugMode hides it again without
    // waiting for a frame.
    first->SetActive(true);
    container->CheckDebugMode();
    EXPECT_FALSE(first->activeSelf());
}

TEST_F(DebugContainerTest, TheDebugButtonAsksForTheSheetAndLogsAFailureAsAnException) {
    test::PackageDebugDevice(true);
    DebugContainerCtrl* container = MakeContainer();
    StepFrame();
    container->OnBtnDebugClicked();  // nobody listening: nothing happens
    int shown = 0;
    DebugEvents::ShowDebugSheet.Add([&] { ++shown; });
    container->OnBtnDebugClicked();
    EXPECT_EQ(shown, 1);
    // The counting handler was added first and still runs, so the count reaches 2 before this one
    // throws. The click must catch the exception and log its message at Exception level, with no
    // entry at Error level.
    DebugEvents::ShowDebugSheet.Add([]() { throw std::runtime_error("no sheet in this scene"); });
    EXPECT_NO_THROW(container->OnBtnDebugClicked());
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Exception, "no sheet in this scene"));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace lexiburst
