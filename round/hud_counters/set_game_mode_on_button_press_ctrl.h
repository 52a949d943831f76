#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "foundation/start_up/game_state.h"

namespace engine {
class Button;
}

namespace lexiburst {

// A button that switches the game mode when pressed, optionally only once.
class SetGameModeOnButtonPressCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    GameMode mode = GameMode::None;
    bool disableButtonOnClick = false;

protected:
    void Start() override;

private:
    void OnClick();
};

}  // namespace lexiburst
