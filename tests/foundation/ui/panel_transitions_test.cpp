/*
 * Checks how showing and hiding a panel interlocks with its transitions: when it takes input, when
 * its object is switched off, and in what order callbacks and events follow. Panels, transitions
 * and sequences all write to the one PanelLog, so the order can be compared as a whole.
 * TimedTransition lasts a set time, while the sequencer transitions last as long as the sequence
 * they play. Tests attach the transitions to the panel first, then call Start, and only then show
 * or push it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "foundation/ui/sequencer_ui_panel_transition_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_panel_transition_ctrl.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "tests/foundation/ui_test_panels.h"
#include "tests/presentation/sequencer/timed_sequencer.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::PanelLog;
using Log = std::vector<std::string>;

// A transition that takes a set time and says when it starts and ends.
class TimedTransition : public UIPanelTransitionCtrl {
public:
    double seconds = 0.5;

protected:
    void TransitionStart() override { PanelLog().push_back("transition start"); }
    // The wait is the entire transition. The base class calls TransitionStart before it and
    // TransitionComplete after it.
    engine::Routine DoTransition() override { co_await engine::WaitForSeconds{seconds}; }
    void TransitionComplete() override { PanelLog().push_back("transition complete"); }
};

// A sequence of set length that says when it starts.
SequencerCtrl* AddTimedSequencer(engine::SceneObject* object) {
    SequencerCtrl* sequencer = test::AddTimedSequencer(object, 0.3);
    sequencer->onSequenceStart.Add([] { PanelLog().push_back("sequence"); });
    return sequencer;
}

class PanelTransitionsTest : public test::EngineTest {
protected:
    PanelTransitionsTest() {
        // The log is shared by all tests in the program, so entries left by an earlier one have to
        // go.
        PanelLog().clear();
        canvas = test::MakeRootCanvas();
        panel = test::AddPanel<test::PanelA>("A", canvas->sceneObject());
    }

    // Creates the manager and begins watching its events. The log is emptied last, so that it
    // starts with what the test itself does.
    void Start() {
        manager = test::MakeManager();
        test::WatchPanelEvents();
        PanelLog().clear();
    }

    // Steps until the condition holds; the time it took, in scaled seconds.
    template <typename Predicate>
    double SecondsUntil(Predicate condition) {
        const double start = engine::Time::time;
        // 600 steps of 0.01 limit the wait to about six seconds. A failed expectation doesn't end
        // the test, so the time is returned in that case too.
        EXPECT_TRUE(StepUntil(condition, 600, 0.01));
        return engine::Time::time - start;
    }

    engine::Canvas* canvas = nullptr;
    test::PanelA* panel = nullptr;
    UIManager* manager = nullptr;
};

TEST_F(PanelTransitionsTest, APushedPanelTakesInputWhileItsShowTransitionPlays) {
    auto* show = panel->sceneObject()->AddComponent<TimedTransition>();
    panel->showTransition = show;
    Start();

    manager->PushPanel(panel, nullptr, [] { PanelLog().push_back("push callback"); });
    // No frame has been stepped yet: the panel is activated and its transition started within
    // PushPanel itself, and the panel takes input from then on.
    EXPECT_TRUE(show->Transitioning);
    EXPECT_TRUE(panel->PanelInteractive());
    EXPECT_EQ(PanelLog(), (Log{"A configure", "A activate", "transition start"}));

    const double took = SecondsUntil([&] { return !show->Transitioning; });
    // The small tolerance allows for rounding when many steps of 0.01 are added up. The upper
    // bound below allows about two extra frames.
    EXPECT_GE(took, 0.5 - 1e-9);
    EXPECT_LT(took, 0.52);
    // The callback and both events wait for the transition to end, and the callback comes before
    // the events.
    EXPECT_EQ(PanelLog(), (Log{"A configure", "A activate", "transition start", "transition complete", "push callback",
                               "PanelPushed A", "PanelShown A"}));
}

TEST_F(PanelTransitionsTest, AHidingPanelStopsTakingInputAtOnceAndGoesAfterItsTransition) {
    auto* hide = panel->sceneObject()->AddComponent<TimedTransition>();
    panel->hideTransition = hide;
    Start();
    manager->PushPanel(panel);
    PanelLog().clear();

    manager->PopPanel(panel, [] { PanelLog().push_back("pop callback"); });
    EXPECT_FALSE(panel->PanelInteractive());
    // The object has to stay active while the transition plays, or there would be nothing left to
    // animate. Input and the manager's active panel are given up at once.
    EXPECT_TRUE(panel->sceneObject()->activeSelf());
    EXPECT_EQ(manager->ActivePanel(), nullptr);

    SecondsUntil([&] { return !panel->sceneObject()->activeSelf(); });
    // The panel is deactivated before the callback runs, so the callback already finds it gone.
    EXPECT_EQ(PanelLog(), (Log{"transition start", "transition complete", "A deactivate", "pop callback",
                               "PanelPopped A", "PanelHidden A"}));
}

TEST_F(PanelTransitionsTest, AShowOutsideTheManagerTakesInputOnlyAsTheActivePanel) {
    panel->showTransition = panel->sceneObject()->AddComponent<TimedTransition>();
    Start();
    // Show is called directly on the panel, so the manager doesn't make it the active one.
    panel->Show(nullptr, {});
    // Waits for the transition to end as well, so the check below can't pass merely because the
    // show was still under way.
    SecondsUntil([&] { return panel->PanelShowing() && !panel->showTransition->Transitioning; });
    EXPECT_FALSE(panel->PanelInteractive());
}

TEST_F(PanelTransitionsTest, ASequencerTransitionEndsWithItsSequence) {
    auto* sequencer = AddTimedSequencer(panel->sceneObject());
    // The transition isn't given a sequencer or a resource here, and uses the sequencer on its own
    // object.
    panel->showTransition = panel->sceneObject()->AddComponent<SequencerUIPanelTransitionCtrl>();
    Start();

    manager->PushPanel(panel);
    EXPECT_EQ(PanelLog(), (Log{"A configure", "A activate", "sequence"}));
    const double took = SecondsUntil([&] { return PanelLog().back() == "PanelShown A"; });
    EXPECT_GE(took, 0.3 - 1e-9);
    // The sequence's own time, its start frame and the frames that hand its end on.
    EXPECT_LT(took, 0.345);
    EXPECT_FALSE(sequencer->IsPlaying());
}

TEST_F(PanelTransitionsTest, AnInactiveSequencerLetsTheShowFinishOneFrameLater) {
    auto* sequencerObject = engine::SceneObject::Create("Sequencer", panel->sceneObject());
    auto* sequencer = AddTimedSequencer(sequencerObject);
    // A sequencer on an inactive object can't play, so the transition must not wait for an end
    // that would never come.
    sequencerObject->SetActive(false);
    auto* transition = panel->sceneObject()->AddComponent<SequencerUIPanelTransitionCtrl>();
    // Set by hand because the sequencer sits on a child object and not next to the transition.
    transition->sequencerCtrl = sequencer;
    panel->showTransition = transition;
    Start();

    manager->PushPanel(panel);
    EXPECT_TRUE(transition->Transitioning);
    StepFrame();
    EXPECT_FALSE(transition->Transitioning);
    // There is no "sequence" entry, so the sequence never started, and still the panel was pushed
    // and shown.
    EXPECT_EQ(PanelLog(), (Log{"A configure", "A activate", "PanelPushed A", "PanelShown A"}));
}

// The authored panel sequences: each transition plays its own, on the panel.
TEST_F(PanelTransitionsTest, AuthoredShowAndHideSequencesFadeThePanelInAndOut) {
    auto* group = panel->sceneObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    auto* show = panel->sceneObject()->AddComponent<SequencerUIPanelTransitionCtrl>();
    show->sequenceResource = AuthoredSequences::PanelShow;
    // Both transitions are of the same class and on the same object, so each one is told which
    // sequence to play and is assigned to its own field of the panel.
    auto* hide = panel->sceneObject()->AddComponent<SequencerUIPanelTransitionCtrl>();
    hide->sequenceResource = AuthoredSequences::PanelHide;
    panel->showTransition = show;
    panel->hideTransition = hide;
    Start();

    manager->PushPanel(panel);
    // Three frames are enough for the fade to have begun but not to have ended.
    StepFrames(3);
    EXPECT_LT(group->alpha, 1.0f) << "it fades while it shows";
    SecondsUntil([&] { return PanelLog().back() == "PanelShown A"; });
    // Compared exactly: the fade must end at full alpha, not just close to it, or the panel would
    // stay slightly transparent.
    EXPECT_EQ(group->alpha, 1.0f);
    manager->PopPanel(panel);
    StepFrames(3);
    EXPECT_LT(group->alpha, 1.0f) << "it fades while it hides";
    SecondsUntil([&] { return !panel->sceneObject()->activeSelf(); });
    EXPECT_EQ(group->alpha, 0.0f);
    // A problem with the authored sequences that is merely logged would not otherwise fail this
    // test.
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace lexiburst
