/*
 * Pins down the order of events in a sequencer run, mostly by comparing whole logs. Commands, step
 * events and callbacks write their lines to one log, and TakeLog empties it, so a comparison
 * covers just what happened since the last one. MakeSequencer already initialises the steps, which
 * is why init lines appear before Play and many tests take the log once to drop them. From there
 * the tests vary delays, joined steps and the way commands finish, then interrupt runs by a second
 * Play, Stop, deactivation or Restore.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "tests/presentation/sequencer/sequencer_test_helpers.h"

namespace lexiburst {
namespace {

using test::Finish;
using Log = test::SequenceLog;

class SequencerCtrlTest : public test::SequencerTest {};

TEST_F(SequencerCtrlTest, AnEmptyListStartsWaitsOneFrameThenCompletesAndCallsBack) {
    auto* sequencer = MakeSequencer({});
    const engine::RoutineHandle run = sequencer->Play(Callback());
    // Play raises the start event before it returns, but even an empty run completes only in the
    // next frame, so a caller has a running handle to hold.
    EXPECT_TRUE(run.IsRunning());
    EXPECT_EQ(TakeLog(), (Log{"sequence start"}));
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"sequence complete", "callback"}));
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(SequencerCtrlTest, AStepWithoutCommandWaitsOnlyItsDelay) {
    auto* sequencer = MakeSequencer({MakeStep("a", nullptr, 0.5)});
    sequencer->Play(Callback());
    StepFrame(0.1);
    EXPECT_EQ(TakeLog(), (Log{"sequence start", "a:step start"}));
    // The first frame and these three add up to at most 0.4 s of the 0.5 s delay. Four more bring
    // the total to 0.8 s, clearly past it.
    StepFrames(3, 0.1);
    EXPECT_TRUE(TakeLog().empty()) << "still inside its delay";
    StepFrames(4, 0.1);
    EXPECT_EQ(TakeLog(), (Log{"a:step complete", "sequence complete", "callback"}));
}

TEST_F(SequencerCtrlTest, AnInstantCommandCompletesBeforeItsExecuteEventAndRaisesNoUpdate) {
    auto command = MakeCommand("cmd", Finish::Instant);
    auto step = MakeStep("a", command);
    // The update event is recorded so that one raised by mistake would break the exact comparison
    // below.
    Record(step->stepEvents.onCommandUpdate, "a:command update");
    auto* sequencer = MakeSequencer({step});
    EXPECT_EQ(TakeLog(), (Log{"cmd:init"}));
    sequencer->Play(Callback());
    StepFrames(3);
    // The command reports completion from inside its Execute, and the execute event is raised only
    // after that call returns. That is why complete stands before execute here, the reverse of a
    // command that takes time.
    EXPECT_EQ(TakeLog(), (Log{"sequence start", "cmd:triggered", "a:step start", "cmd:execute", "a:command complete",
                              "a:command execute", "a:step complete", "sequence complete", "callback"}));
}

TEST_F(SequencerCtrlTest, ATweenCommandRaisesUpdatesEveryFrameUntilItCompletes) {
    auto command = MakeCommand("cmd", Finish::Tween, 0.1);
    auto step = MakeStep("a", command);
    int updates = 0;
    step->stepEvents.onCommandUpdate.Add([&] {
        ++updates;
        log->push_back("update");
    });
    auto* sequencer = MakeSequencer({step});
    TakeLog();
    sequencer->Play();
    StepFrame();
    EXPECT_EQ(TakeLog(), (Log{"sequence start", "cmd:triggered", "a:step start", "cmd:execute",
                              "a:command execute", "update"}))
        << "the first update comes in the frame the command was executed";
    // The frame length is set to 0.02 s here so that the 0.1 s tween spans several frames and the
    // updates can be counted.
    ASSERT_TRUE(StepUntil([&] { return !sequencer->IsPlaying(); }, 60, 0.02));
    const Log rest = TakeLog();
    ASSERT_GE(rest.size(), 4u);
    EXPECT_EQ(rest[rest.size() - 3], "a:command complete");
    EXPECT_EQ(rest[rest.size() - 2], "a:step complete");
    EXPECT_EQ(rest.back(), "sequence complete");
    // All lines but the last three must be updates. Adding 3 to the index avoids subtracting from
    // an unsigned size: with 7 lines, indexes 0 to 3 are checked here and 4 to 6 are the endings
    // above.
    for (std::size_t i = 0; i + 3 < rest.size(); ++i) EXPECT_EQ(rest[i], "update");
    EXPECT_GE(updates, 4) << "0.1 s at 0.02 s a frame";
    StepFrames(3);
    EXPECT_TRUE(TakeLog().empty()) << "no update after completion";
}

TEST_F(SequencerCtrlTest, ACommandCompletingTwiceRaisesItsEventTwiceButEndsTheStepOnce) {
    auto* sequencer = MakeSequencer({MakeStep("a", MakeCommand("cmd", Finish::Twice)), MakeStep("b")});
    TakeLog();
    sequencer->Play();
    StepFrames(3);
    // Both completions fall inside one Execute. Were the second to end the step again, another
    // step complete line would show up or b would start twice.
    EXPECT_EQ(TakeLog(), (Log{"sequence start", "cmd:triggered", "a:step start", "cmd:execute",
                              "a:command complete", "a:command complete", "a:command execute", "a:step complete",
                              "b:step start", "b:step complete", "sequence complete"}));
}

TEST_F(SequencerCtrlTest, StepsRunOneAfterAnotherWaitingForTheirCommands) {
    auto first = MakeCommand("first", Finish::ByTheTest);
    auto second = MakeCommand("second", Finish::ByTheTest);
    auto* sequencer = MakeSequencer({MakeStep("a", first), MakeStep("b", second)});
    TakeLog();
    sequencer->Play(Callback());
    StepFrames(5);
    // Both commands are triggered when the sequence starts, before the first step does, but the
    // second is not executed while the first is unfinished, even after five frames.
    EXPECT_EQ(TakeLog(), (Log{"sequence start", "first:triggered", "second:triggered", "a:step start",
                              "first:execute", "a:command execute"}));
    // The runtime instance is completed by hand, so the test decides when the step may end.
    first->lastInstance->Complete();
    StepFrames(3);
    EXPECT_EQ(TakeLog(), (Log{"a:command complete", "a:step complete", "b:step start", "second:execute",
                              "b:command execute"}));
    second->lastInstance->Complete();
    StepFrames(3);
    EXPECT_EQ(TakeLog(), (Log{"b:command complete", "b:step complete", "sequence complete", "callback"}));
}

TEST_F(SequencerCtrlTest, AllJoinedStepsStartInOneFrameAndTheSequenceCompletesInIt) {
    auto* sequencer = MakeSequencer({MakeStep("a", MakeCommand("1", Finish::ByTheTest), 0.0, true),
                                     MakeStep("b", MakeCommand("2", Finish::ByTheTest), 0.0, true),
                                     MakeStep("c", MakeCommand("3", Finish::Tween), 0.0, true)});
    TakeLog();
    sequencer->Play(Callback());
    // The first TakeLog dropped the init lines; this one drops what Play raised at once, so the
    // next comparison holds exactly one frame.
    TakeLog();
    StepFrame();
    // A joined step completes as soon as its command has been executed. The last step is joined
    // too, so nothing is left for the sequence to wait for.
    EXPECT_EQ(TakeLog(), (Log{"a:step start", "1:execute", "a:command execute", "a:step complete",
                              "b:step start", "2:execute", "b:command execute", "b:step complete",
                              "c:step start", "3:execute", "c:command execute", "c:step complete",
                              "sequence complete", "callback"}))
        << "commands still running do not hold the sequence back";
}

TEST_F(SequencerCtrlTest, AJoinedChainWaitsOnlyForItsLastStepAndItsDelaysAddUp) {
    auto slow = MakeCommand("slow", Finish::Tween, 5.0);
    auto last = MakeCommand("last", Finish::ByTheTest);
    auto* sequencer = MakeSequencer({MakeStep("a", slow, 0.2, true), MakeStep("b", nullptr, 0.3, true),
                                     MakeStep("c", last, 0.1)});
    std::map<std::string, double> startedAt;
    for (const auto& [index, name] : {std::pair{0, "a"}, std::pair{1, "b"}, std::pair{2, "c"}}) {
        // The handler fires after the loop's bindings are gone, so it keeps the name as a string
        // of its own, while the map is shared by reference.
        sequencer->sequenceSteps[index]->stepEvents.onStepStart.Add(
            [&startedAt, name = std::string(name)] { startedAt[name] = engine::Time::time; });
    }
    TakeLog();
    sequencer->Play(Callback());
    const double start = engine::Time::time;
    // The bound is 200 frames of 0.01 s, so 2 s. That is ample for c, due at 0.5 s, but short of
    // the 5 s tween, so a chain that waited for the slow command would time out here.
    ASSERT_TRUE(StepUntil([&] { return startedAt.count("c") > 0; }, 200, 0.01));
    EXPECT_NEAR(startedAt["b"] - start, 0.2, 0.03) << "b starts when a's command started";
    // The delays of a and b add up to 0.2 + 0.3 = 0.5 s. The delay of c does not hold back its
    // start event, only its command, which follows at about 0.6 s, inside the 0.3 s stepped below.
    EXPECT_NEAR(startedAt["c"] - start, 0.5, 0.04) << "c starts after a's and b's delays";
    TakeLog();
    StepFrames(30, 0.01);
    EXPECT_EQ(TakeLog(), (Log{"last:execute", "c:command execute"})) << "the sequence waits for the unjoined step";
    // About 0.8 s have passed by now, so the slow command still has over 4 s to run when the
    // sequence completes.
    last->lastInstance->Complete();
    StepFrames(2, 0.01);
    EXPECT_EQ(TakeLog(), (Log{"c:command complete", "c:step complete", "sequence complete", "callback"}))
        << "the slow joined command is still running";
}

TEST_F(SequencerCtrlTest, PlayDuringARunDropsTheOldRunButLetsItsStepFinish) {
    auto* sequencer = MakeSequencer({MakeStep("a", nullptr, 1.0)});
    sequencer->Play(Callback("old callback"));
    StepFrames(5, 0.1);
    EXPECT_EQ(TakeLog(), (Log{"sequence start", "a:step start"}));
    // The second Play comes about 0.5 s into the first run, so the two one-second steps end about
    // half a second apart.
    sequencer->Play(Callback("new callback"));
    StepFrame(0.1);
    EXPECT_EQ(TakeLog(), (Log{"sequence start", "a:step start"}));
    // Twelve frames, or 1.2 s, have now passed since the first Play: enough for the old step to
    // end, but not for the new one, which is about 0.7 s old.
    StepFrames(6, 0.1);
    EXPECT_EQ(TakeLog(), (Log{"a:step complete"})) << "the old run's step carries on to its end";
    StepFrames(6, 0.1);
    // The second step complete belongs to the new run. Only that run goes on to complete the
    // sequence and call back; the old callback is dropped for good.
    EXPECT_EQ(TakeLog(), (Log{"a:step complete", "sequence complete", "new callback"}));
    StepFrames(10, 0.1);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SequencerCtrlTest, PlayOnAnInactiveObjectStartsNothing) {
    auto* sequencer = MakeSequencer({MakeStep("a")});
    object->SetActive(false);
    const engine::RoutineHandle run = sequencer->Play(Callback());
    EXPECT_FALSE(run.IsRunning());
    // The expired entry shows that no routine was created at all, not just that one was created
    // and ended at once.
    EXPECT_TRUE(run.Entry().expired());
    StepFrames(3);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SequencerCtrlTest, DeactivatingInterruptsTheRunWithoutCompletionAndDisablesTheCommands) {
    auto command = MakeCommand("cmd", Finish::Tween, 1.0);
    auto* sequencer = MakeSequencer({MakeStep("a", command)});
    sequencer->Play(Callback());
    StepFrames(3);
    TakeLog();
    // Deactivation acts at once: the log and the playing state are checked without a frame in
    // between.
    object->SetActive(false);
    EXPECT_EQ(TakeLog(), (Log{"cmd:disable"}));
    EXPECT_FALSE(sequencer->IsPlaying());
    StepFrames(120);
    EXPECT_TRUE(TakeLog().empty()) << "a killed tween never reports completion";
}

TEST_F(SequencerCtrlTest, StopEndsEveryRoutineAndDisablesTheCommands) {
    auto command = MakeCommand("cmd", Finish::Tween, 1.0);
    auto step = MakeStep("a", command);
    // With updates recorded, a routine left running after Stop would give itself away in the log.
    Record(step->stepEvents.onCommandUpdate, "update");
    auto* sequencer = MakeSequencer({step});
    sequencer->Play(Callback());
    StepFrames(3);
    TakeLog();
    // The object stays active here, so the routines end because of Stop itself and not because
    // their object was switched off.
    sequencer->Stop();
    EXPECT_EQ(TakeLog(), (Log{"cmd:disable"}));
    StepFrames(120);
    EXPECT_TRUE(TakeLog().empty()) << "no update, step or sequence event after Stop";
}

TEST_F(SequencerCtrlTest, AfterRestoreARunRaisesStepEventsButExecutesNoCommand) {
    auto* sequencer = MakeSequencer({MakeStep("a", MakeCommand("cmd", Finish::ByTheTest), 0.0),
                                     MakeStep("b", MakeCommand("cmd2", Finish::ByTheTest), 0.0)});
    TakeLog();
    sequencer->Restore();
    EXPECT_EQ(TakeLog(), (Log{"cmd:restore", "cmd2:restore"}));
    sequencer->Play(Callback());
    StepFrames(3);
    // These commands complete only when the test tells them to, so the steps could not have ended
    // had they still waited for them. The triggered lines are missing as well.
    EXPECT_EQ(TakeLog(), (Log{"sequence start", "a:step start", "a:step complete", "b:step start",
                              "b:step complete", "sequence complete", "callback"}));
    sequencer->Restore();
    EXPECT_TRUE(TakeLog().empty()) << "nothing left to restore";
}

TEST_F(SequencerCtrlTest, InitializationRunsLastStepFirstAndSkipsDisabledOnes) {
    auto disabled = MakeStep("c", MakeCommand("3", Finish::Instant));
    disabled->disableThisStep = true;
    // The list holds a null entry between two sound steps and a disabled step at its end; neither
    // may stop the others from being initialised or played.
    auto* sequencer = MakeSequencer({MakeStep("a", MakeCommand("1", Finish::Instant)), nullptr,
                                     MakeStep("b", MakeCommand("2", Finish::Instant)), disabled});
    // Initialisation walks the list from its end: index 3 is disabled, index 2 logs 2:init, index
    // 1 is null and index 0 logs 1:init. If two steps set the same value on Init, the earlier step
    // writes last and its value is the one that stays.
    EXPECT_EQ(TakeLog(), (Log{"2:init", "1:init"}));
    sequencer->Play();
    StepFrames(3);
    const Log run = TakeLog();
    EXPECT_EQ(std::count(run.begin(), run.end(), "c:step start"), 0) << "a disabled step raises nothing";
    EXPECT_EQ(run.back(), "sequence complete");
}

TEST_F(SequencerCtrlTest, AStepWhoseCommandRefusesItsTargetIsLoggedAndTheOthersStillRun) {
    auto refused = MakeCommand("bad", Finish::Instant);
    refused->throws = true;
    auto* sequencer = MakeSequencer({MakeStep("a", MakeCommand("1", Finish::Instant)), MakeStep("b", refused),
                                     MakeStep("c", MakeCommand("3", Finish::Instant))});
    // The walk goes from the last step to the first, so the refusal at index 1 comes between the
    // two inits and must not cut the walk short before index 0.
    EXPECT_EQ(TakeLog(), (Log{"3:init", "1:init"})) << "steps before the bad one are still initialised";
    EXPECT_TRUE(test::TestEnvironment::Log().Contains(engine::LogLevel::Error, "Sequencer \"Sequence\" step 1 skipped: bad is missing a Thing component"));
    sequencer->Play();
    StepFrames(3);
    const Log run = TakeLog();
    EXPECT_EQ(std::count(run.begin(), run.end(), "1:execute"), 1);
    EXPECT_EQ(std::count(run.begin(), run.end(), "3:execute"), 1);
    // The refused step is not disabled. It still raises its step events and passes on to the next,
    // like a step authored without a command.
    EXPECT_EQ(std::count(run.begin(), run.end(), "b:step complete"), 1) << "it runs without a command";
    EXPECT_EQ(run.back(), "sequence complete");
}

TEST_F(SequencerCtrlTest, EnablingPlaysWithPlayOnEnableAndBothFlagsRestartTheFirstRunAtStart) {
    struct Case {
        bool onStart, onEnable;
        int startsAtFirstActivation, startsAtReEnable;
    };
    // With both flags set, enabling plays once and the object's start plays again, which makes two
    // starts on the first activation. Switching it off and on again enables it a second time but
    // does not repeat the start, so only playOnEnable counts there.
    for (const Case& c : {Case{false, false, 0, 0}, Case{true, false, 1, 0}, Case{false, true, 1, 1},
                          Case{true, true, 2, 1}}) {
        SCOPED_TRACE(std::to_string(c.onStart) + " " + std::to_string(c.onEnable));
        auto* parent = engine::SceneObject::Create("Parent");
        // The parent is inactive before the sequencer is added, so the flags and handlers are in
        // place when the first activation reads them.
        parent->SetActive(false);
        auto* sequencer = engine::SceneObject::Create("Sequence", parent)->AddComponent<SequencerCtrl>();
        sequencer->playOnStart = c.onStart;
        sequencer->playOnEnable = c.onEnable;
        int starts = 0, completes = 0;
        sequencer->onSequenceStart.Add([&] { ++starts; });
        sequencer->onSequenceComplete.Add([&] { ++completes; });
        parent->SetActive(true);
        StepFrames(3);
        EXPECT_EQ(starts, c.startsAtFirstActivation);
        // Two starts still give one completion, because the second Play drops the first run.
        EXPECT_EQ(completes, c.startsAtFirstActivation > 0 ? 1 : 0);
        starts = 0;
        parent->SetActive(false);
        parent->SetActive(true);
        StepFrames(3);
        EXPECT_EQ(starts, c.startsAtReEnable);
        // The handlers refer to this iteration's counters, so the object is destroyed before those
        // go out of scope.
        engine::Destroy(parent);
        StepFrame();
    }
}

}  // namespace
}  // namespace lexiburst
