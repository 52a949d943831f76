/*
 * Ends the tutorial by handing the call straight to TutorialState.
 */
#include "mechanics/tutorial/finish_tutorial_cmd.h"

#include "mechanics/tutorial/tutorial_state.h"

namespace lexiburst {

void FinishTutorialCmd::Execute() { TutorialState::FinishTutorial(); }

}  // namespace lexiburst
