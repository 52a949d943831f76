#include "board/manager/board_modified_cmd.h"

#include "board/events/game_events.h"

namespace lexiburst {

void BoardModifiedCmd::Execute() {
    GameEvents::BoardModified.Raise();
    if (_recount) _recount();
}

}  // namespace lexiburst
