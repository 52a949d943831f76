/*
 * Drives the tutorial text from events: the tutorial's start activates it, a step's start sets and
 * shows its description, tracing hides it, a played word empties it and the tutorial's completion
 * deactivates it. The activated flag gates the handlers after the first, and the base class's own
 * subscriptions stay in use beside them.
 */
#include "mechanics/tutorial/tutorial_description_ctrl.h"

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/tutorial/tutorial_state.h"

namespace lexiburst {

namespace {

bool InTutorial() { return GameState::GetGameMode() == GameMode::Tutorial; }

}  // namespace

void TutorialDescriptionCtrl::SubscribeActions() {
    FadeOnInputTextCtrl::SubscribeActions();
    subscriptions() += TutorialEvents::TutorialStarted.Add([this] { SetActivated(); });
    subscriptions() += TutorialEvents::TutorialStepStarted.Add([this] {
        // A step that starts before the text is activated is ignored, so TutorialStarted has to
        // come ahead of it.
        if (!activated) return;
        if (const auto step = TutorialState::CurrentTutorialStepData()) SetDescription(step->stepDescription);
        // The step before hid the text when its word was played; the new
        // step's words come back with it, unless a finger is down already.
        if (!HasInputThisFrame()) ShowText();
    });
    subscriptions() += GameEvents::SetCurrentPlayedWordText.Add([this](const auto&) {
        if (activated) HideText();
    });
    subscriptions() += GameEvents::PlayedWordStarted.Add([this](const auto&) {
        // The event belongs to the game as a whole, not to the tutorial, hence the extra check of
        // the mode.
        if (activated && InTutorial()) SetDescription("");
    });
    subscriptions() += TutorialEvents::TutorialCompleted.Add([this] {
        if (activated) Deactivate();
    });
}

void TutorialDescriptionCtrl::UnsubscribeActions() {
    FadeOnInputTextCtrl::UnsubscribeActions();
    subscriptions().Clear();
}

// Leaving Tutorial mode makes the text inactive at once, even while the activated flag is still
// set.
bool TutorialDescriptionCtrl::IsActive() const { return FadeOnInputTextCtrl::IsActive() && InTutorial(); }

void TutorialDescriptionCtrl::Deactivate() {
    activated = false;
    // The parent object may already be gone, hence the null check.
    if (engine::SceneObject* parent = textParent.Get()) parent->SetActive(false);
    StopAllRoutines();
    UnsubscribeActions();
}

}  // namespace lexiburst
