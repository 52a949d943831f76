/*
 * Holds the single definition of each static tutorial event, which the tutorial's controllers
 * raise and subscribe to.
 */
#include "mechanics/tutorial/tutorial_events.h"

namespace lexiburst {

engine::Event<> TutorialEvents::TutorialInitialised;
engine::Event<> TutorialEvents::TutorialStarted;
engine::Event<> TutorialEvents::TutorialStepStarted;
engine::Event<> TutorialEvents::TutorialStepCompleted;
engine::Event<> TutorialEvents::TutorialCompleted;

}  // namespace lexiburst
