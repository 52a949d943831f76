/*
 * Forwards the shared tutorial events to this object's own events, and sends an analytics event as
 * each step starts. The step events are picked by the current index in TutorialState, so that
 * index must already be right when the shared event is raised.
 */
#include "mechanics/tutorial/word_game_tutorial_sequencing_ctrl.h"

#include <string>

#include "host_bridge/analytics/send_ftue_event.h"
#include "mechanics/tutorial/tutorial_state.h"

namespace lexiburst {

void WordGameTutorialSequencingCtrl::OnEnable() {
    subscriptions() += TutorialEvents::TutorialInitialised.Add([this] { tutorialInitialised.Raise(); });
    subscriptions() += TutorialEvents::TutorialStarted.Add([this] { tutorialStarted.Raise(); });
    subscriptions() += TutorialEvents::TutorialCompleted.Add([this] { tutorialCompleted.Raise(); });
    subscriptions() += TutorialEvents::TutorialStepStarted.Add([this] {
        RaiseForCurrentStep(tutorialStepStarted);
        // Numbered from one: index 0 is reported as "tutorial_step_1_start".
        SendFtueEvent::Execute("tutorial_step_" + std::to_string(TutorialState::CurrentTutorialStepIndex + 1) +
                               "_start");
    });
    subscriptions() += TutorialEvents::TutorialStepCompleted.Add([this] { RaiseForCurrentStep(tutorialStepCompleted); });
}

// A step without an entry in the list is passed over silently, so the lists may be shorter than
// the tutorial.
void WordGameTutorialSequencingCtrl::RaiseForCurrentStep(std::vector<engine::Event<>>& events) {
    const int index = TutorialState::CurrentTutorialStepIndex;
    if (index >= 0 && static_cast<std::size_t>(index) < events.size()) events[static_cast<std::size_t>(index)].Raise();
}

}  // namespace lexiburst
