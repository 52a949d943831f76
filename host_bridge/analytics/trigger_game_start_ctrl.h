#pragma once

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Sends the round's "Game_Start" when its first word is played: a round
// counts as started once the player has committed to it. One event per
// enable; the gameplay scene is built anew for every round.
class TriggerGameStartCtrl : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayedWordFinished();

    engine::Subscription _playedWordFinished;
};

}  // namespace lexiburst
