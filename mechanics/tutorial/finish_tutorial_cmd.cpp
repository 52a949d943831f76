#include "mechanics/tutorial/finish_tutorial_cmd.h"

#include "foundation/start_up/general_progression_service.h"
#include "mechanics/tutorial/tutorial_state.h"

namespace lexiburst {

void FinishTutorialCmd::Execute() {
    if (!TutorialState::Tutorial) return;
    TutorialState::Tutorial.reset();
    TutorialState::CurrentTutorialStepData.reset();
    if (const auto& data = GeneralProgressionService::ProgressionData()) data->hasCompletedTutorial = true;
    GeneralProgressionService::ProgressionService().ForceSave();
}

}  // namespace lexiburst
