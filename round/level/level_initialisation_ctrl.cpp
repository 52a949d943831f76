/*
 * Gathers step reports by name until each entry in its list is marked, then starts a routine that
 * waits a frame, declares the level initialised and clears the marks. Those marks are the state
 * that the report handler and the routine share.
 */
#include "round/level/level_initialisation_ctrl.h"

#include <algorithm>

#include "board/events/game_events.h"
#include "engine/scene/object.h"
#include "foundation/start_up/game_state.h"
#include "round/level/gameplay_timer_manager.h"
#include "round/level/level_initialisation_steps.h"

namespace lexiburst {

// These names must equal the ones raised with LevelInitialisationStepComplete, since a report is
// matched by its text.
LevelInitialisationCtrl::LevelInitialisationCtrl()
    : levelInitialisationSteps{{std::string(LevelInitialisationSteps::LevelConfigLoaded), false},
                               {std::string(LevelInitialisationSteps::InvisibleHandDictionaryLoaded), false}} {}

void LevelInitialisationCtrl::OnEnable() {
    // The handler holds a Ref and tests it before the call, so a report that comes after the
    // object is gone does nothing.
    subscriptions() += GameEvents::LevelInitialisationStepComplete.Add(
        [self = engine::Ref<LevelInitialisationCtrl>(this)](const std::string& stepName) {
            if (self) self->OnStepComplete(stepName);
        });
}

void LevelInitialisationCtrl::OnStepComplete(const std::string& stepName) {
    const GameMode mode = GameState::GetGameMode();
    if (mode != GameMode::Level && mode != GameMode::CustomLevel) return;
    for (auto& step : levelInitialisationSteps)
        if (step.stepName == stepName) step.completed = true;
    // With only the configuration reported the marks are true and false, so nothing starts; the
    // dictionary's report then completes them.
    const bool allCompleted = std::all_of(levelInitialisationSteps.begin(), levelInitialisationSteps.end(),
                                          [](const LevelInitialisationStep& step) { return step.completed; });
    if (allCompleted) StartRoutine(InitializeNextFrame());
}

engine::Routine LevelInitialisationCtrl::InitializeNextFrame() {
    // The wait lets the other handlers of the last step's report finish before LevelInitialised is
    // raised.
    co_await engine::NextFrame{};
    LevelInitialisedCmd::Execute();
    for (auto& step : levelInitialisationSteps) step.completed = false;
}

}  // namespace lexiburst
