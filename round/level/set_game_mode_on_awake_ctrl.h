#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/start_up/game_state.h"

namespace lexiburst {

// Puts the game in the scene's mode as the scene's objects come up; the
// mode before becomes the previous one.
class SetGameModeOnAwakeCtrl : public engine::Behaviour {
public:
    GameMode mode = GameMode::None;

protected:
    void Awake() override { GameState::SetGameMode(mode); }
};

}  // namespace lexiburst
