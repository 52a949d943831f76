#include "board/hints/full_board_clear_ctrl.h"

#include "board/events/game_events.h"

namespace lexiburst {

void FullBoardClearCtrl::OnEnable() {
    _fullBoardClearToken = GameEvents::FullBoardClear.Add([this] { FullBoardClear.Raise(); });
}

void FullBoardClearCtrl::OnDisable() {
    GameEvents::FullBoardClear.Remove(_fullBoardClearToken);
    _fullBoardClearToken = 0;
}

}  // namespace lexiburst
