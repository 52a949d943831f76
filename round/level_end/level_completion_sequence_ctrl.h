#pragma once

#include "board/events/game_events.h"
#include "engine/scene/behaviour.h"
#include "round/gameplay_ending/gameplay_success_cmds.h"

namespace lexiburst {

// Answers the call for the celebration of a won level. The celebration
// itself is still to come: for now it opens the level-completed panel at
// once, where the celebration would open it at its end.
class LevelCompletionSequenceCtrl : public engine::Behaviour {
protected:
    void OnEnable() override {
        subscriptions() += GameEvents::TriggerLevelCelebrationSequence.Add([] { ShowLevelCompletedPanelCmd::Execute(); });
    }
};

}  // namespace lexiburst
