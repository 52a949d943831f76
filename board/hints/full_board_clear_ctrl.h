#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace lexiburst {

// Hands the board's full clear to the scene's own reactions while enabled.
class FullBoardClearCtrl : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Event<> FullBoardClear;

protected:
    void OnEnable() override;
};

}  // namespace lexiburst
