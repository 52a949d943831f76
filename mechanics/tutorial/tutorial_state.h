#pragma once

#include <memory>

#include "engine/core/reset_registry.h"
#include "mechanics/tutorial/tutorial_data_model.h"
#include "mechanics/tutorial/tutorial_events.h"

namespace lexiburst {

// The tutorial being played: its config, the step reached, and whether the
// player has been through it (kept in the general save). Main thread.
struct TutorialState {
    // None until the tutorial is loaded, and again once it is finished.
    static inline std::shared_ptr<TutorialDataModel> CurrentTutorialData;
    static inline int CurrentTutorialStepIndex = 0;

    // None without a config or past the last step.
    static std::shared_ptr<TutorialStepDataModel> CurrentTutorialStepData();

    static bool HasCompletedTutorial();
    // Written to the general save at once.
    static void SetHasCompletedTutorial(bool value);

    static void ConfigureForTutorial();
    // True when the step passed was the last: the tutorial is then finished.
    static bool ProgressTutorialStep();
    // Drops a loaded config and marks the tutorial completed.
    static void FinishTutorial();

private:
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        CurrentTutorialData.reset();
        CurrentTutorialStepIndex = 0;
    });
};

}  // namespace lexiburst
