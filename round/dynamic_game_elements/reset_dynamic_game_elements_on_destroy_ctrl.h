#pragma once

#include "engine/scene/behaviour.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"

namespace lexiburst {

// No element outlives the gameplay scene, even with uses outstanding.
class ResetDynamicGameElementsOnDestroyCtrl : public engine::Behaviour {
protected:
    void OnDestroy() override { DynamicGameElementState::Reset(); }
};

}  // namespace lexiburst
