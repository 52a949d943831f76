#pragma once

#include "app/gameplay_board_layout.h"

namespace lexiburst::app {

// The board and what plays on it: the tile pool, the board manager with its
// clearing, the generator drawing letters (refills searched by the invisible
// hand), the word finder and hint, the clear preview and the tracing input
// with its drag sounds, seen through the layout's camera.
void BuildGameplayBoard(const GameplayBoardLayout& layout);

}  // namespace lexiburst::app
