/*
 * Relays GameEvents::FullBoardClear to the member event of the same name, subscribing in OnEnable.
 */
#include "board/hints/full_board_clear_ctrl.h"

#include "board/events/game_events.h"

namespace lexiburst {

void FullBoardClearCtrl::OnEnable() {
    subscriptions() += GameEvents::FullBoardClear.Add([this] { FullBoardClear.Raise(); });
}

}  // namespace lexiburst
