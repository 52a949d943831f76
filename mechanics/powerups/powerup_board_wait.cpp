/*
 * Holds a powerup's routine back until the board is at rest, leaving out the elements on the
 * exclusion list.
 */
#include "mechanics/powerups/powerup_board_wait.h"

#include <string>
#include <vector>

#include "mechanics/powerups/powerups_constants.h"
#include "round/dynamic_game_elements/dynamic_game_element_state.h"

namespace lexiburst {

// The condition is tested before the first wait, so a settled board costs no frame.
engine::Routine WaitForBoardToSettle() {
    std::vector<std::string> excluded;
    for (const auto& element : PowerupsConstants::PowerupsDynamicElementExclusionList()) excluded.push_back(element->Key);
    while (DynamicGameElementState::DynamicElementsUpdatingWithExclusion(&excluded)) co_await engine::NextFrame{};
}

}  // namespace lexiburst
