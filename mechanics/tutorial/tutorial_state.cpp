#include "mechanics/tutorial/tutorial_state.h"

#include "foundation/start_up/general_progression_service.h"

namespace lexiburst {

std::shared_ptr<TutorialStepDataModel> TutorialState::CurrentTutorialStepData() {
    if (!CurrentTutorialData || CurrentTutorialStepIndex < 0) return nullptr;
    const auto& steps = CurrentTutorialData->tutorialSteps;
    if (static_cast<std::size_t>(CurrentTutorialStepIndex) >= steps.size()) return nullptr;
    return steps[static_cast<std::size_t>(CurrentTutorialStepIndex)];
}

bool TutorialState::HasCompletedTutorial() {
    return GeneralProgressionService::ProgressionData()->hasCompletedTutorial;
}

void TutorialState::SetHasCompletedTutorial(bool value) {
    GeneralProgressionService::ProgressionData()->hasCompletedTutorial = value;
    GeneralProgressionService::ProgressionService().ForceSave();
}

void TutorialState::ConfigureForTutorial() {
    SetHasCompletedTutorial(false);
    CurrentTutorialStepIndex = 0;
}

bool TutorialState::ProgressTutorialStep() {
    ++CurrentTutorialStepIndex;
    const std::size_t count = CurrentTutorialData ? CurrentTutorialData->tutorialSteps.size() : 0;
    if (static_cast<std::size_t>(CurrentTutorialStepIndex) < count) return false;
    FinishTutorial();
    return true;
}

void TutorialState::FinishTutorial() {
    if (!CurrentTutorialData) return;
    CurrentTutorialData.reset();
    SetHasCompletedTutorial(true);
}

}  // namespace lexiburst
