#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_completion_source.h"
#include "foundation/start_up/initialisation_step_ctrl.h"

namespace lexiburst {

// Runs the splash screen's start-up steps: synchronous ones one after
// another, asynchronous ones side by side, never ending sooner than
// `minimumInitialisationTime`, and feeding the loading bar from the elapsed
// time. Everything runs on the main thread, frame by frame.
class InitialisationCtrl : public engine::Behaviour {
public:
    float minimumInitialisationTime = 0.0f;  // seconds
    std::vector<engine::Ref<InitialisationStepCtrl>> initialisationSteps;
    engine::Event<> initialisationComplete;

    // Runs the list; completes once the run has ended, after the end of its
    // last frame. A failure of a step or of the run ends it and faults the
    // task (the remaining steps do not run, initialisationComplete is not
    // raised); the run stopping with its object cancels the task.
    engine::Task<> Initialise();

    // Real time (the engine's clock) when the run began.
    double StartTime() const { return startTime; }

private:
    engine::Routine Run(engine::TaskCompletionSource<> completion);
    void UpdateProgress();
    double Elapsed() const;
    std::vector<InitialisationStepCtrl*> LiveSteps() const;

    double startTime = 0.0;
};

}  // namespace lexiburst
