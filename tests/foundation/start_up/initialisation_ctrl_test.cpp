/*
 * Checks the order in which the runner starts its steps, the progress it reports, and how its task
 * ends when a run succeeds, fails or loses its object. CountdownStep plays the part of real work:
 * Initialise journals a start and sets a frame count, and Update counts that down to the done
 * entry and SetComplete. The fixture collects these entries and the runner's completion event in
 * one journal, so a test can compare the whole order at once, while progress values go to a second
 * list. Tests add their steps, call Initialise on the runner, and then step frames.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "foundation/scenes/scene_loading_elements_manager.h"
#include "foundation/scenes/scene_management_events.h"
#include "foundation/start_up/initialisation_ctrl.h"
#include "foundation/start_up/initialisation_step_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// A step that completes a set number of frames after it was initialised, and
// says what it did.
class CountdownStep : public InitialisationStepCtrl {
public:
    std::string label;
    int framesToComplete = 1;
    bool throwOnInitialise = false;
    std::vector<std::string>* journal = nullptr;

    void Initialise() override {
        InitialisationStepCtrl::Initialise();
        journal->push_back("start " + label);
        // The throw comes after the start entry but before _running is set, so a failing step
        // leaves "start B" in the journal, and Update can't later add a "done B".
        if (throwOnInitialise) throw std::runtime_error("step " + label + " failed");
        _left = framesToComplete;
        _running = true;
        // With a count of zero the step completes inside Initialise, before any Update.
        if (_left == 0) Finish();
    }

protected:
    void Update() override {
        // Frames that pass before Initialise or after Finish must not touch the count, or a step
        // could complete early or twice.
        if (!_running) return;
        if (--_left <= 0) Finish();
    }

private:
    void Finish() {
        // Cleared before SetComplete, so the step already counts as stopped by the time anything
        // reacts to its completion.
        _running = false;
        journal->push_back("done " + label);
        SetComplete();
    }
    int _left = 0;
    bool _running = false;
};

class InitialisationCtrlTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto* loading = engine::SceneObject::Create("SceneLoading");
        loading->AddComponent<SceneLoadingElementsManager>();
        runner = engine::SceneObject::Create("Initialisation")->AddComponent<InitialisationCtrl>();
        // Goes into the same journal as the steps' entries, which lets a test check that
        // "complete" comes after the last "done".
        runner->initialisationComplete.Add([this] { journal.push_back("complete"); });
        SceneManagementEvents::SceneLoadingElementsProgress.Add([this](float p) { progress.push_back(p); });
    }

    // Adds a step to the end of the runner's list. The journal pointer has to be set before the
    // run starts, because the step's Initialise writes through it unchecked. The fixture owns the
    // journal and the step just borrows it.
    CountdownStep* AddStep(const std::string& label, int frames, bool async = false, bool mustYield = false) {
        auto* step = engine::SceneObject::Create("Step " + label)->AddComponent<CountdownStep>();
        step->label = label;
        step->framesToComplete = frames;
        step->async = async;
        step->mustYield = mustYield;
        step->journal = &journal;
        runner->initialisationSteps.push_back(step);
        return step;
    }

    // Steps frames until the run's task completes; the frame count it took.
    int RunToEnd(engine::Task<>& task, double dt = 0.1) {
        int frames = 0;
        // The cap stops a run that hangs from blocking the test program: after 1000 frames the
        // loop gives up, and the caller's check of the task's state then fails.
        while (!task.IsCompleted() && frames < 1000) {
            StepFrame(dt);
            ++frames;
        }
        return frames;
    }

    InitialisationCtrl* runner = nullptr;
    std::vector<std::string> journal;
    std::vector<float> progress;
};

TEST_F(InitialisationCtrlTest, SynchronousStepsRunStrictlyOneAfterAnother) {
    AddStep("A", 1);
    AddStep("B", 1);
    AddStep("C", 1);
    auto task = runner->Initialise();
    RunToEnd(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // Each "done" stands before the next "start", so no two steps overlap, and the completion
    // event follows the last step.
    EXPECT_EQ(journal, (std::vector<std::string>{"start A", "done A", "start B", "done B", "start C", "done C",
                                                 "complete"}));
}

TEST_F(InitialisationCtrlTest, AnAsynchronousStepHoldsTheEndOnlyWhenItMustYield) {
    for (const bool mustYield : {true, false}) {
        SCOPED_TRACE(mustYield ? "must yield" : "free running");
        // Both rounds share one fixture, so the journal and the step list are emptied here.
        // Otherwise the second round would run the first round's steps again and find its old
        // entries.
        journal.clear();
        runner->initialisationSteps.clear();
        AddStep("Sync", 1);
        // Ten frames against one for the synchronous step, so the asynchronous step is still busy
        // when the synchronous one is done.
        AddStep("Async", 10, true, mustYield);
        auto task = runner->Initialise();
        RunToEnd(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        const auto asyncDone = std::find(journal.begin(), journal.end(), "done Async");
        const auto complete = std::find(journal.begin(), journal.end(), "complete");
        // The asynchronous step is second in the list but starts first.
        EXPECT_EQ(journal.front(), "start Async");
        // A free-running step isn't done yet when the task ends, so asyncDone is end() and can't
        // be less than complete. When the step must yield, its "done" entry stands earlier in the
        // journal than "complete".
        EXPECT_EQ(mustYield, asyncDone < complete);
        StepFrames(12);  // let a free-running step finish before the next round
    }
}

TEST_F(InitialisationCtrlTest, AnEmptyListRunsForTheMinimumTimeWithTheBarFilledByTime) {
    runner->minimumInitialisationTime = 2.0f;
    const double start = engine::Time::realtimeSinceStartup();
    auto task = runner->Initialise();
    RunToEnd(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    const double took = engine::Time::realtimeSinceStartup() - start;
    EXPECT_GE(took, 2.0);
    // The run can end only on a frame, so the upper bound leaves room for about three of the 0.1
    // second frames that RunToEnd steps.
    EXPECT_LE(took, 2.35);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Two seconds at 0.1 a frame is about twenty frames. More than ten reports show that the bar
    // filled gradually instead of jumping to the end.
    ASSERT_GT(progress.size(), 10u);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

TEST_F(InitialisationCtrlTest, AMinimumTimeOfZeroGivesFullProgressAtOnce) {
    AddStep("A", 3);
    auto task = runner->Initialise();
    RunToEnd(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // Registered at 0, then full: never anything in between, never NaN.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(InitialisationCtrlTest, AFailingStepEndsTheRunAndFaultsTheTask) {
    AddStep("A", 1);
    AddStep("B", 1)->throwOnInitialise = true;
    AddStep("C", 1);
    auto task = runner->Initialise();
    RunToEnd(task);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::runtime_error);
    // The failure ends the run at once: C is never started and the completion event isn't raised.
    EXPECT_EQ(journal, (std::vector<std::string>{"start A", "done A", "start B"}));
}

TEST_F(InitialisationCtrlTest, ARunWhoseObjectIsDestroyedIsCancelled) {
    // A hundred frames is far more than the three stepped below, so the run is still waiting on
    // this step when its object is destroyed.
    AddStep("A", 100);
    auto task = runner->Initialise();
    StepFrames(3);
    engine::Destroy(runner->sceneObject());
    StepFrames(2);
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(InitialisationCtrlTest, AStepOnTheLoadingBarIsALoadingElementUntilComplete) {
    // Five frames keep the step unfinished after the single frame stepped below, so it can still
    // be counted as an element.
    auto* step = AddStep("Bar", 5);
    step->useLoadingBar = true;
    auto* elements = SceneLoadingElementsManager::Instance();
    auto task = runner->Initialise();
    StepFrame();  // configured and started
    EXPECT_TRUE(elements->IsLoading());
    EXPECT_EQ(elements->ElementCount(), 2u);  // the runner and the step
    RunToEnd(task);
    EXPECT_FALSE(elements->IsLoading());
    EXPECT_TRUE(step->Complete());
}

}  // namespace
}  // namespace lexiburst
