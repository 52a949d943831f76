/*
 * Announces a changed live board and then has its mechanics recounted, keeping no state between
 * calls.
 */
#include "board/manager/board_modified_cmd.h"

#include "board/events/game_events.h"
#include "mechanics/level/level_mechanics_state.h"

namespace lexiburst {

void BoardModifiedCmd::Execute() {
    GameEvents::BoardModified.Raise();
    LevelMechanicsState::RecalculateMechanicsOnBoard();
}

}  // namespace lexiburst
